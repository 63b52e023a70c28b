// Grainy sand up to the height _Level plus the texture offset's y, in the model's metres. Needs "transparent".
uniform float _Level;
uniform vec4 uTextureTransform;

vec4 Surface(vec4 color) {
    float grain = fract(sin(dot(floor(vLocal * 90.0), vec3(12.9, 78.2, 37.7))) * 437.5);
    float depth = _Level + uTextureTransform.w - vLocal.y;
    return vec4(color.rgb * (0.9 + 0.14 * grain), color.a * smoothstep(0.0, 0.004, depth));
}
