// Planks, bricks or tiles with joints between them, on a floor or on a wall that faces the camera. They are laid out in
// the world, so that they run on from one room into the next.
uniform vec3 _Piece;       // length and width in metres, and the part of a length by which each row is shifted
uniform vec4 _JointColor;  // multiplies the joints; its alpha is how much the pieces differ in tone

vec4 Surface(vec4 color) {
    vec2 at = vec2(vWorld.x, vWorld.y + vWorld.z) / _Piece.xy;
    vec2 pixel = max(fwidth(at), 1e-4);
    at.x += floor(at.y) * _Piece.z;
    vec2 joint = clamp((0.018 / _Piece.xy - 0.5 + abs(fract(at) - 0.5)) / pixel + 0.5, 0.0, 1.0);
    float tone = fract(dot(floor(at), vec2(0.37, 0.61))) * _JointColor.a;
    return vec4(color.rgb * mix(vec3(1.0), _JointColor.rgb, max(tone, max(joint.x, joint.y))), color.a);
}
