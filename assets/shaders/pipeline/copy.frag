uniform sampler2D uPicture;
uniform vec2 uCorner;  // the picture's bottom-left pixel in the window

out vec4 outColor;

// Pixel for pixel: nothing is filtered.
void main() {
    outColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy - uCorner), 0);
}
