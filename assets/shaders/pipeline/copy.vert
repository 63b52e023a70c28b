// One triangle that covers the whole viewport.
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 4.0 : 0.0, gl_VertexID == 2 ? 4.0 : 0.0);
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
