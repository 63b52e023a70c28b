// Spotted wallpaper, laid out in the world.
uniform vec4 _DotColor;  // multiplies the dots
uniform vec2 _Dots;      // rows per metre, and the radius as a part of a row

vec4 Surface(vec4 color) {
    vec2 at = vWorld.xy * _Dots.x;
    float pixel = max(fwidth(at.y), 1e-4);
    at.x += floor(at.y) * 0.5;
    float inside = clamp((_Dots.y - length(fract(at) - 0.5)) / pixel + 0.5, 0.0, 1.0);
    return mix(color, color * _DotColor, inside);
}
