// A material's shader is appended to this file and supplies Surface.
in vec4 vColor;
in vec4 vAmbient;
in vec4 vSun;
in vec3 vShadow;
in vec2 vUv;
in vec3 vLocal;
in vec3 vWorld;
in vec3 vNormal;

uniform sampler2D _MainTex;
uniform vec4 uColor;
uniform vec3 uToSun;
uniform vec4 uEye;  // a position, or with w = 0 the direction towards an orthographic camera
uniform vec4 uHaze;
uniform float uGloss;
uniform float uTime;

out vec4 outColor;

vec4 Surface(vec4 color);

// A square wave from 0 to 1 and back once per unit of x, with smooth edges.
float Wave(float x) {
    return clamp((abs(fract(x - 0.25) - 0.5) - 0.25) / max(fwidth(x), 1e-4) + 0.5, 0.0, 1.0);
}

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStep;  // one texel of the map

float Sunlit() {
    vec3 a = vec3(1.3, 0.55, 0.0) * uShadowStep;
    vec3 b = vec3(-0.55, 1.3, 0.0) * uShadowStep;
    float lit = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                        texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
    vec3 fromCenter = abs(vShadow - 0.5);
    return mix(lit, 1.0, clamp(max(max(fromCenter.x, fromCenter.y), fromCenter.z) * 25.0 - 11.4, 0.0, 1.0));
}
#else
float Sunlit() {
    return 1.0;
}
#endif

#ifdef LAMPS
uniform float uLampCount;
uniform vec4 uLampPlaces[LAMPS];  // w: 1 / range
uniform vec4 uLampColors[LAMPS];

vec3 LampLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < int(uLampCount); ++i) {
        vec3 toLamp = (uLampPlaces[i].xyz - vWorld) * uLampPlaces[i].w;
        float reach = max(1.0 - dot(toLamp, toLamp), 0.0);
        sum += uLampColors[i].rgb * reach * reach * (0.65 + 0.35 * dot(vNormal, normalize(toLamp)));
    }
    return sum;
}
#endif

void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    base *= vec4(texel.rgb / max(texel.a, 1e-3), texel.a);
#endif
    base = Surface(base) * uColor;

    float sunlit = Sunlit();
    vec3 light = mix(vAmbient.rgb + vSun.rgb * sunlit, vec3(1.0), vSun.a);
    // Shade deepens a colour towards its own hue instead of greying it.
    vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 1e-3));
    vec3 color = base.rgb * light * (1.0 + max(1.0 - light.g, 0.0) * (hue - 0.86) * 1.5);

#ifdef LAMPS
    color += (base.rgb + 0.4) * max(1.1 - color, 0.0) * LampLight();  // less on what is bright already
#endif
#ifdef GLOSSY
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uEye.xyz - vWorld * uEye.w);
    // The highlight sits lower than the sun would put it, so that upright things catch it too.
    float glint = smoothstep(0.955, 0.985, dot(normal, normalize(uToSun * vec3(1.4, 0.3, 1.0) + toEye)));
    float rim = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float shine = uGloss * (glint * (0.35 + 0.35 * sunlit) + rim * rim * rim * 0.4);
    color = mix(color, uColor.rgb * 0.5 + 0.5 * max(uColor.r, max(uColor.g, uColor.b)), shine);
    base.a = mix(base.a, uColor.a, shine);
#endif

    color = mix(color, uHaze.rgb, clamp(vAmbient.a, 0.0, 1.0) * uHaze.a);
#ifdef ADDITIVE
    outColor = vec4(color * base.a, 0.0);
#else
    outColor = vec4(color * base.a, base.a);
#endif
}
