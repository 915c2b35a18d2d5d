// A whole-target triangle from the vertex index alone; v_UV runs 0..1 across the target.
out vec2 v_UV;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_UV = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
