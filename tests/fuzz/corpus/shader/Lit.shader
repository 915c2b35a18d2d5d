// Lit surfaces: colour times texture times vertex colour, lit by the frame's lights, plus emission.
#property _Color color 1 1 1 1
#property _MainTex texture white
#property _MainTex_ST vector 1 1 0 0
#property _EmissionColor color 0 0 0 1
#include "Common/Frame.glsl"

#vertex
#include "Common/LitVertex.glsl"

#fragment
#include "Common/LitFragment.glsl"
