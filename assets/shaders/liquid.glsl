// For a mesh that fills a whole bottle: shows the part below a level that LiquidRotation tilts. Needs "transparent".
uniform float _UVRotation;  // degrees
uniform float _Fill;        // 0 to 1
uniform vec3 _Vessel;       // the mesh's width, and the y of its bottom and of its top
uniform vec4 _Glass;        // the colour above the level; none unless set

vec4 Surface(vec4 color) {
    vec2 up = vec2(-sin(radians(_UVRotation)), cos(radians(_UVRotation)));
    vec2 point = vLocal.xy - vec2(0.0, 0.5 * (_Vessel.y + _Vessel.z));
    float level = (_Fill - 0.5) * dot(abs(up), vec2(_Vessel.x, _Vessel.z - _Vessel.y));
    float ripple = 0.005 * sin(30.0 * dot(point, vec2(up.y, -up.x)) + 4.0 * uTime);
    float depth = level + ripple - dot(point, up);
    float foam = 1.0 - smoothstep(0.02, 0.035, depth);
    return mix(_Glass, vec4(mix(color.rgb, vec3(1.0), 0.5 * foam), color.a), smoothstep(0.0, 0.006, depth));
}
