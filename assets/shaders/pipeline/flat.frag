in vec2 vUv;
in vec4 vColor;

uniform sampler2D _MainTex;

out vec4 outColor;

void main() {
#ifdef TEXTURED
    // The bias keeps the larger mipmap until a picture is drawn at under half its size.
    outColor = vColor * texture(_MainTex, vUv, -0.55);
#else
    outColor = vColor;
#endif
}
