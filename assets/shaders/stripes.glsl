// Wallpaper, awnings, belts. The stripes are measured in the model's own metres and slide with the texture offset.
uniform vec4 _StripeColor;  // multiplies every second stripe
uniform vec3 _Stripes;      // pairs of stripes per metre along x, y and z
uniform vec4 uTextureTransform;

vec4 Surface(vec4 color) {
    return mix(color, color * _StripeColor, Wave(dot(vLocal, _Stripes) + uTextureTransform.z));
}
