// Plain full-screen copy of "_MainTex".
#property _MainTex texture white
#zwrite off
#ztest always
#cull off

#vertex
#include "Common/FullScreenVertex.glsl"

#fragment
in vec2 v_UV;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_UV); }
