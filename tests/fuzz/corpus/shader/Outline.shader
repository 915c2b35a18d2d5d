// A bright edge just outside the highlighted objects' visible shape, constant in pixels, with a
// faint glow inside so the highlight still reads on a dark scene.
#property _MainTex texture black
#property _OutlineColor color 1 0.85 0.35 1
#property _OutlineWidth float 3
#blend alpha
#zwrite off
#ztest always
#cull off

#vertex
#include "Common/FullScreenVertex.glsl"

#fragment
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float inside = texture(_MainTex, v_UV).r;
    float near = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5235988;
        vec2 dir = vec2(cos(angle), sin(angle)) * texel;
        near = max(near, texture(_MainTex, v_UV + dir * _OutlineWidth).r);
        near = max(near, texture(_MainTex, v_UV + dir * (_OutlineWidth * 0.5)).r);
    }
    float edge = near * (1.0 - inside);
    float alpha = max(edge, inside * 0.12) * _OutlineColor.a;
    fragColor = vec4(_OutlineColor.rgb, alpha);
}
