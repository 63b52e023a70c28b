layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform vec2 uUvScale;
uniform float uCover;  // 1 covers what is behind, 0 only adds light

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv * uUvScale;
    vColor = vec4(aColor.rgb, uCover) * aColor.a;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
