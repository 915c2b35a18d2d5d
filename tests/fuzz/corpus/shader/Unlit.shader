// Unlit surfaces: colour times texture times vertex colour, untouched by lights.
#property _Color color 1 1 1 1
#property _MainTex texture white
#property _MainTex_ST vector 1 1 0 0
#include "Common/Frame.glsl"

#vertex
#include "Common/MeshVertex.glsl"
out vec2 v_UV;
out vec4 v_Color;
uniform vec4 _MainTex_ST;
void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = ng_ViewProjection * (a_Model * vec4(a_Position, 1.0));
}

#fragment
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_UV) * _Color * v_Color; }
