// The colour of the shapes, times the texture if there is one.
vec4 Surface(vec4 color) {
    return color;
}
