// A chequered floor or wall, laid out in the world so that it runs on from one room into the next.
uniform vec4 _TileColor;  // multiplies every second tile
uniform vec3 _Tiles;      // tiles per metre along x, y and z; 0 for the axis that the surface faces

vec4 Surface(vec4 color) {
    vec3 at = vWorld * _Tiles * 0.5 + 0.25;
    float odd = abs(abs(Wave(at.x) - Wave(at.y)) - Wave(at.z));
    return mix(color, color * _TileColor, odd);
}
