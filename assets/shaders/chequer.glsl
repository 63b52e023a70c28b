// A chequered flag, measured in the model's own metres so that it fits the model wherever that stands.
uniform vec4 _SquareColor;  // multiplies every second square
uniform vec3 _Squares;      // squares per metre along x, y and z

vec4 Surface(vec4 color) {
    // A little below the surface, so that a face which lies on the border of two squares belongs to one.
    vec3 at = (vLocal - normalize(vNormal) * 0.04) * _Squares * 0.5;
    float odd = abs(abs(Wave(at.x) - Wave(at.y)) - Wave(at.z));
    return mix(color, color * _SquareColor, odd);
}
