// Camera-facing particle quads: a soft round spot in the particle's colour.
#property _MainTex texture white
#property _Softness float 1
#queue transparent
#blend alpha
#zwrite off
#cull off
#include "Common/Frame.glsl"

#vertex
#include "Common/MeshVertex.glsl"
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = ng_ViewProjection * vec4(a_Position, 1.0);
}

#fragment
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform float _Softness;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(v_UV * 2.0 - 1.0);
    float spot = 1.0 - smoothstep(1.0 - _Softness, 1.0, r);
    fragColor = texture(_MainTex, v_UV) * v_Color * vec4(1.0, 1.0, 1.0, spot);
}
