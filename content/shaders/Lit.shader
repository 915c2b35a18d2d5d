// Lit surfaces: colour times texture times vertex colour, lit by the frame's lights, plus emission.
#property _Color color 1 1 1 1
#property _MainTex texture white
#property _MainTex_ST vector 1 1 0 0
#property _EmissionColor color 0 0 0 1
#include "Common/Frame.glsl"

#vertex
#include "Common/MeshVertex.glsl"
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
uniform vec4 _MainTex_ST;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = transpose(inverse(mat3(a_Model))) * a_Normal;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = ng_ViewProjection * world;
}

#fragment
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
