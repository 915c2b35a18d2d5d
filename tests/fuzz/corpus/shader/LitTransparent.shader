// See-through lit surfaces (glass, liquids, smoke cards): Lit, blended by alpha, drawn after the
// opaque world, back to front.
#property _Color color 1 1 1 1
#property _MainTex texture white
#property _MainTex_ST vector 1 1 0 0
#property _EmissionColor color 0 0 0 1
#queue transparent
#blend alpha
#zwrite off
#include "Common/Frame.glsl"

#vertex
#include "Common/LitVertex.glsl"

#fragment
#include "Common/LitFragment.glsl"
