// Vertex inputs of every mesh; the model matrix comes per instance.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 a_Model;
// Every mesh shader places vertices the same way, so the outline mask meets the depth exactly.
invariant gl_Position;
