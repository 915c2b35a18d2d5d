// What every shader may read about the frame: the camera, the lights and the shadow map.
// The renderer fills this block once per camera; which of the lights reach a draw is set per
// draw (Lighting.glsl).
#define NG_MAX_LIGHTS 8
layout(std140) uniform FrameData {
    mat4 ng_View;
    mat4 ng_Projection;
    mat4 ng_ViewProjection;
    mat4 ng_InverseViewProjection;
    mat4 ng_ShadowMatrix;                   // world position -> shadow map coordinates in 0..1
    vec4 ng_CameraPosition;                 // xyz; w: time in seconds
    vec4 ng_AmbientColor;                   // rgb, already scaled by the ambient intensity
    vec4 ng_ScreenParams;                   // width, height, 1 / width, 1 / height of the target
    vec4 ng_ClipPlanes;                     // near, far
    vec4 ng_LightPosition[NG_MAX_LIGHTS];   // xyz: position; w = 0: xyz is the direction toward the light
    vec4 ng_LightColor[NG_MAX_LIGHTS];      // rgb: colour times intensity; a: range
    vec4 ng_LightSpot[NG_MAX_LIGHTS];       // xyz: spot axis; w: cosine of the outer half angle, -2 if no spot
    vec4 ng_LightExtra[NG_MAX_LIGHTS];      // x: cosine of the inner half angle; y: 1 for the shadow caster
};
