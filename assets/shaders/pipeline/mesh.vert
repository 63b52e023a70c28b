// Sky and sun are worked out per vertex: faces are flat or finely bevelled, and pixels are what software drawing pays for.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;

uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;  // metres
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec2 uHazeRange;     // world z where haze starts, and 1 / the distance to where it is whole
uniform vec4 uTextureTransform;
uniform float uGlow;

invariant gl_Position;
out vec4 vColor;
out vec4 vAmbient;  // a: haze
out vec4 vSun;      // a: glow
out vec3 vShadow;
out vec2 vUv;
out vec3 vLocal;
out vec3 vWorld;
out vec3 vNormal;

void main() {
    vec3 world = (uWorld * vec4(aPosition, 1.0)).xyz;
    vec3 normal = normalize(uNormalMatrix * aNormal);
    float facing = max(dot(normal, uToSun), 0.0);

    vColor = aColor;
    vAmbient = vec4(mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5), (world.z - uHazeRange.x) * uHazeRange.y);
    vSun = vec4(uSun * facing * (1.5 - 0.5 * facing), max(aGlow, uGlow));
    // Looking the shadow up a little off the surface keeps a surface from shading itself.
    vShadow = (uShadowMatrix * vec4(world + normal * uShadowTexel * 2.2, 1.0)).xyz * 0.5 + 0.5;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vLocal = aPosition;
    vWorld = world;
    vNormal = normal;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
