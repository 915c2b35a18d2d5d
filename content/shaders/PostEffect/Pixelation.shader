// Pixelation: the picture becomes `_WidthPixelation` x `_HeightPixelation` blocks, each the colour
// at its centre, and every channel keeps `_ColorPrecision` levels from black to full.
#property _MainTex texture white
#property _WidthPixelation float 512
#property _HeightPixelation float 512
#property _ColorPrecision float 32
#zwrite off
#ztest always
#cull off

#vertex
#include "Common/FullScreenVertex.glsl"

#fragment
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _WidthPixelation;
uniform float _HeightPixelation;
uniform float _ColorPrecision;
layout(location = 0) out vec4 fragColor;

void main() {
    vec2 blocks = max(vec2(_WidthPixelation, _HeightPixelation), vec2(1.0));
    vec2 blockCentre = (floor(v_UV * blocks) + 0.5) / blocks;
    vec4 color = texture(_MainTex, blockCentre);
    float steps = max(_ColorPrecision, 2.0) - 1.0;
    fragColor = vec4(floor(color.rgb * steps + 0.5) / steps, color.a);
}
