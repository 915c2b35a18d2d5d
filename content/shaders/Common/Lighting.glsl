// Diffuse lighting from the ambient colour and the frame's lights, with the shadow map of the
// one light that casts shadows. Fragment stage only.
uniform sampler2DShadow ng_ShadowMap;
// The frame's lights that reach what is drawn, by index, set per draw by the renderer.
uniform int ng_DrawLightCount;
uniform int ng_DrawLights[NG_MAX_LIGHTS];

float ng_Shadow(vec3 worldPos, vec3 normal) {
    vec4 s = ng_ShadowMatrix * vec4(worldPos + normal * 0.03, 1.0);
    vec3 p = s.xyz / s.w;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    // One tap: the map is read with comparison and bilinear filtering, so a tap already weighs
    // the four nearest texels. More taps cost the software rasterizer a third of its frame and
    // change nothing the retro look's blocks let through.
    return texture(ng_ShadowMap, p);
}

vec3 ng_Lighting(vec3 worldPos, vec3 normal) {
    vec3 total = ng_AmbientColor.rgb;
    for (int k = 0; k < ng_DrawLightCount; ++k) {
        int i = ng_DrawLights[k];
        vec4 lightPos = ng_LightPosition[i];
        vec3 toLight = lightPos.xyz;
        float attenuation = 1.0;
        if (lightPos.w != 0.0) {
            vec3 d = lightPos.xyz - worldPos;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            float r = dist / max(ng_LightColor[i].a, 1e-4);
            float window = clamp(1.0 - r * r, 0.0, 1.0);
            attenuation = window * window / (1.0 + 8.0 * r * r);
            vec4 spot = ng_LightSpot[i];
            if (spot.w > -1.5) attenuation *= smoothstep(spot.w, ng_LightExtra[i].x, dot(-toLight, spot.xyz));
        }
        float diffuse = max(dot(normal, toLight), 0.0) * attenuation;
        if (ng_LightExtra[i].y > 0.5 && diffuse > 0.0) diffuse *= ng_Shadow(worldPos, normal);
        total += ng_LightColor[i].rgb * diffuse;
    }
    return total;
}
