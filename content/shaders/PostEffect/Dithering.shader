// Ordered dithering. Every channel is cut to `_DitherThreshold` steps; a Bayer matrix of
// 2, 4, 8 or 16 cells a side (`_PatternIndex` 0 to 3) decides, cell by cell, whether a colour
// between two steps rounds up or down, so gradients turn into the matrix's cross-hatch. A cell
// covers `_DitherScale` screen pixels; `_DitherStrength` mixes the result over the picture.
#property _MainTex texture white
#property _PatternIndex int 0
#property _DitherThreshold float 512
#property _DitherStrength float 1
#property _DitherScale float 2
#zwrite off
#ztest always
#cull off

#vertex
#include "Common/FullScreenVertex.glsl"

#fragment
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform int _PatternIndex;
uniform float _DitherThreshold;
uniform float _DitherStrength;
uniform float _DitherScale;
layout(location = 0) out vec4 fragColor;

// The Bayer matrix of 2^bits cells a side, built from the 2 x 2 one [0 2; 3 1]: the lowest bits of
// the cell position pick the most significant digit, so neighbouring cells differ the most.
float BayerThreshold(ivec2 cell, int bits) {
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        if (i >= bits) break;
        int x = (cell.x >> i) & 1;
        int y = (cell.y >> i) & 1;
        value = value * 4 + (((x ^ y) << 1) | y);
    }
    float cells = float(1 << (2 * bits));
    return (float(value) + 0.5) / cells;
}

void main() {
    vec4 color = texture(_MainTex, v_UV);
    int bits = clamp(_PatternIndex, 0, 3) + 1;
    // The pixel comes from v_UV rather than gl_FragCoord: the software rasterizer builds a triangle
    // set-up routine for every distinct set of fragment inputs, and with v_UV alone this pass
    // shares the copies' routine instead of compiling its own in the first frame.
    vec2 pixel = v_UV * vec2(textureSize(_MainTex, 0));
    ivec2 cell = ivec2(floor(pixel / max(_DitherScale, 1.0)));
    float threshold = BayerThreshold(cell, bits);
    float steps = max(_DitherThreshold, 1.0);
    vec3 dithered = min(floor(color.rgb * steps + threshold) / steps, vec3(1.0));
    fragColor = vec4(mix(color.rgb, dithered, clamp(_DitherStrength, 0.0, 1.0)), color.a);
}
