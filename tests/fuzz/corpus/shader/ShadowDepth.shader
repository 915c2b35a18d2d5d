// Depth only, from the shadow-casting light's point of view.
#include "Common/Frame.glsl"

#vertex
#include "Common/MeshVertex.glsl"
void main() { gl_Position = ng_ViewProjection * (a_Model * vec4(a_Position, 1.0)); }

#fragment
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
