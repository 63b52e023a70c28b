// Three pale arms that wind into the model's z axis; they turn with the texture offset.
uniform vec4 uTextureTransform;

vec4 Surface(vec4 color) {
    float radius = length(vLocal.xy);
    float arms = sin(3.0 * atan(vLocal.y, vLocal.x) + 9.0 * radius + 6.2832 * uTextureTransform.z);
    float pale = max(0.55 * smoothstep(-0.1, 0.3, arms), 1.0 - 3.0 * radius);
    return vec4(mix(color.rgb, vec3(1.0), pale), 0.85);
}
