// The lit surfaces' fragment stage (Lit, LitTransparent).
#include "Common/Lighting.glsl"
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
    fragColor = vec4(albedo.rgb * ng_Lighting(v_WorldPos, n) + _EmissionColor.rgb, albedo.a);
}
