// The night sky behind everything: a dark gradient with a field of faint stars. "_Rotation"
// turns it about the vertical axis, in degrees.
#property _Rotation float 0
#property _TopColor color 0.01 0.012 0.03 1
#property _HorizonColor color 0.05 0.045 0.07 1
#property _StarColor color 0.8 0.82 0.9 1
#property _StarDensity float 0.04
#queue background
#zwrite off
#ztest lequal
#cull off
#include "Common/Frame.glsl"

#vertex
out vec2 v_Ndc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(v_Ndc, 1.0, 1.0);
}

#fragment
in vec2 v_Ndc;
uniform float _Rotation;
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _StarColor;
uniform float _StarDensity;
layout(location = 0) out vec4 fragColor;

float hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

void main() {
    vec4 far = ng_InverseViewProjection * vec4(v_Ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - ng_CameraPosition.xyz);
    float a = radians(_Rotation);
    float c = cos(a), s = sin(a);
    dir = vec3(c * dir.x + s * dir.z, dir.y, -s * dir.x + c * dir.z);

    float up = clamp(dir.y, -1.0, 1.0);
    vec3 color = mix(_HorizonColor.rgb, _TopColor.rgb, smoothstep(0.0, 0.6, up));
    color *= up < 0.0 ? 0.6 : 1.0;

    // Stars on a grid over longitude and latitude; each cell holds at most one.
    vec2 sphere = vec2(atan(dir.z, dir.x), asin(up)) * vec2(60.0, 60.0);
    vec2 cell = floor(sphere);
    float h = hash(cell);
    if (h < _StarDensity && up > 0.02) {
        vec2 center = cell + 0.5 + (vec2(hash(cell + 7.1), hash(cell + 3.7)) - 0.5) * 0.6;
        float d = length(sphere - center);
        float twinkle = 0.7 + 0.3 * sin(ng_CameraPosition.w * 2.0 + h * 400.0);
        color += _StarColor.rgb * smoothstep(0.35, 0.0, d) * (h / _StarDensity) * twinkle;
    }
    fragColor = vec4(color, 1.0);
}
