/*
 * Holds the GLSL of both stages as three strings that are joined before compiling: Varyings goes
 * in front of Vertex with VARYING defined as out, and in front of Fragment with it defined as in.
 * The vertex stage works out position, colour, light and fog; the fragment stage applies pattern,
 * light and shadow, effect, rim and shine, picture and fog, in that order. The five feature
 * switches have to be defined as 0 or 1 ahead of the strings, and SHADOW_TEXEL as a float where
 * SHADOWED is 1.
 */
#pragma once

/// The source of every surface. A feature that costs each pixel much is compiled in only where a material uses it;
/// which pattern or effect, whether it is lit, blended or recoloured are uniforms, so that a first run has few programs
/// to prepare. Whatever can be is worked out for each vertex, since a software rasteriser pays for every instruction of
/// every pixel.
namespace engine::surface_shader {

// Both stages need the same switches, or an input of the fragment stage has no output to match.
// Sunlight is kept apart from shade because a shadow takes away just the sunlight. Fog is passed
// on unclamped, so that it is right inside large triangles: between corners at -1 and 1 the middle
// gets 0, where clamped corners of 0 and 1 would give 0.5. The surface normal gets shorter between
// corners, so the fragment stage normalises it again.
inline constexpr const char* Varyings = R"(
VARYING vec4 albedo;
VARYING float fog;
VARYING vec3 shade;
VARYING float sunlight;
#if SHADOWED
VARYING vec3 shadowPoint;
#endif
#if TEXTURED
VARYING vec2 texturePoint;
#endif
#if PATTERN
VARYING vec3 patternPoint;  // Z is how level the surface is.
#endif
#if GLOSSY
VARYING vec3 surfaceNormal;
VARYING vec3 toEye;
#endif
#if EFFECT
VARYING vec4 effectPoint;  // W is 0 on parts that keep their colour.
#endif
)";

// Recolored weighs white as 2, so black takes rampDark, a grey of 0.5 (0.3 + 0.55 + 0.15 = 1)
// rampMiddle, and white rampLight. With glowing at 1, shade is 1 and sunlight 0, so the colour
// stays as it is. Otherwise sunlight starts where dot(n, toSun) is about 0.08 and is full from
// about 0.85, before the last factor scales it from 1 on floors to 0.6 on undersides. The shadow
// is looked up a little off the surface, so that the surface does not shade itself. Patterns fade
// in as n.y goes from 0.3 to 0.8.
inline constexpr const char* Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 traits;  // Glow, and whether it keeps its colour.

uniform mat4 model, normalMatrix, viewProjection, shadowMatrix;
uniform vec4 tint, fogPlane, textureTransform;
uniform vec3 ambient, bounce, toSun, eye, rampDark, rampMiddle, rampLight;
uniform float glow, shadowOffset, patternScale, effectScale;
uniform float keepsColors;  // 1 without a ramp.
uniform float flowsWithTheModel;  // 1 for a flow, whose blotches stick to the model.

vec3 Recolored(vec3 original) {
    float lightness = dot(original, vec3(0.6, 1.1, 0.3));
    vec3 ramped = mix(mix(rampDark, rampMiddle, min(lightness, 1.0)), rampLight, max(lightness - 1.0, 0.0));
    return mix(ramped, original, max(traits.y, keepsColors));
}

void main() {
    vec4 world = model * vec4(position, 1);
    vec3 n = normalize(mat3(normalMatrix) * normal);
    gl_Position = viewProjection * world;
    fog = dot(fogPlane, world);
    albedo = vec4(Recolored(color.rgb), color.a) * tint;
    // What is unlit glows.
    float glowing = max(glow, traits.x);
    // Shade is brightest from above, and differs a little from side to side so that corners show in it.
    vec3 skylight = ambient * (0.96 + dot(n, vec3(0.04, 0.07, -0.02)));
    // Sunlight comes back up from the ground, which keeps walls from turning grey.
    shade = mix(skylight + bounce * (1.0 - max(n.y, 0.0)), vec3(1), glowing);
    sunlight = clamp(dot(n, toSun) * 1.3 - 0.1, 0.0, 1.0) * (1.0 - glowing) * (0.8 + 0.2 * n.y);
#if SHADOWED
    shadowPoint = (shadowMatrix * vec4(world.xyz + (n + toSun) * shadowOffset, 1)).xyz;
#endif
#if TEXTURED
    texturePoint = uv * textureTransform.xy + textureTransform.zw;
#endif
#if PATTERN
    patternPoint = vec3(world.xz * patternScale, clamp(n.y * 2.0 - 0.6, 0.0, 1.0));
#endif
#if GLOSSY
    surfaceNormal = n;
    toEye = normalize(eye - world.xyz);
#endif
#if EFFECT
    // Flowing blotches stick to the model; bands run on from one limb to the next.
    effectPoint = vec4(mix(world.xyz, position, flowsWithTheModel) * effectScale, 1.0 - traits.y);
#endif
}
)";

// A shadow is the mean of two lookups, and fades out where the map ends: beyond is 0 up to 5 / 12
// = 0.417 from the centre and 1 at the edge, 0.5. Textures arrive multiplied by their alpha, so
// the texel is divided by it, with 0.004 as the least divisor to avoid dividing by 0; the last
// line multiplies by the final alpha unless the item is opaque. The glint begins where ZIGZAG
// passes 0.85 and is full at 0.975, which keeps it to a narrow band.
inline constexpr const char* Fragment = R"(
uniform sampler2D image;
uniform sampler2DShadow shadowMap;
uniform vec4 fogColor, patternColor, effectColor, rim;
uniform vec3 sun, sunDirection;
uniform float shine, effectTime;
uniform float opacity;  // Of the thing, as it fades: what its rim and effect add is as see-through as the rest of it.
uniform bool opaque;
// Each is 1 for the one that is drawn, and 0 for the others.
uniform vec4 patternOf;  // Checker, stripes, patches, tiles.
uniform vec4 effectOf;   // Flow, pulse, glint, barrier; a rainbow where all are 0.
out vec4 result;

// From 1 down to -1 and back, once a unit.
#define ZIGZAG(x) (abs(fract(x) - 0.5) * 4.0 - 1.0)

vec2 Wave(vec2 x) {
    vec2 z = ZIGZAG(x);
    return z * (1.5 - 0.5 * z * z);
}

#if PATTERN
// How much of the second tone there is. Edges stay one pixel wide, and what is too fine to see evens out.
float Pattern(vec2 p) {
    vec2 blur = fwidth(p) * 4.0 + 0.001;
    vec2 side = clamp(ZIGZAG(p * 0.5 + 0.25) * 4.0 / blur, -1.0, 1.0) * clamp(2.0 - blur * 0.5, 0.0, 1.0);
    float checker = 0.5 + 0.5 * side.x * side.y;
    float stripes = 0.5 + 0.5 * side.y;
    vec2 wave = Wave(p * 0.31 + Wave(p.yx * vec2(0.19, 0.23) + p * 0.07) * 0.27);
    float patches = clamp((wave.x + wave.y - 0.35) * 2.0 / (blur.x + blur.y) + 0.5, 0.0, 1.0);
    vec2 joint = clamp((ZIGZAG(vec2(p.x + floor(p.y) * 0.5, p.y)) - 0.85) / blur + 0.5, 0.0, 1.0);
    float tiles = max(joint.x, joint.y) * clamp(1.5 - max(blur.x, blur.y), 0.0, 1.0);
    return dot(vec4(checker, stripes, patches, tiles), patternOf);
}
#endif

#if EFFECT
vec4 WithEffect(vec4 lit, vec3 light) {
    vec3 p = effectPoint.xyz;
    float t = effectTime;
    vec3 hue = clamp(ZIGZAG(p.y * 0.45 + (p.x + p.z) * 0.12 - t * 0.35 + vec3(0, 0.667, 0.333)) * 1.5 + 0.5, 0.0, 1.0);
    float rainbow = 1.0 - dot(effectOf, vec4(1));
    vec3 other = effectColor.rgb *
                 mix(vec3(1), (hue * 0.8 + 0.2) * light * (0.65 + 0.4 * dot(albedo.rgb, vec3(0.3, 0.55, 0.15))), rainbow);
    vec2 q = vec2(p.x + p.z * 0.4, p.y + p.z * 0.8);
    vec2 wave = Wave(q + Wave(q.yx * 0.7 + t * vec2(0.17, 0.13)) * 0.25 + t * vec2(0.05, 0.12));
    float flow = smoothstep(0.45, 0.15, abs(wave.x + wave.y));
    float pulse = 0.5 + 0.5 * Wave(vec2(p.y * 0.4 - t * 0.6)).x;
    float glint = clamp(ZIGZAG((p.y + (p.x + p.z) * 0.6) * 0.2 - t * 0.4) * 8.0 - 6.8, 0.0, 1.0);
    vec2 mesh = ZIGZAG(vec2(p.y + p.x + p.z, p.y - p.x - p.z) * 0.6 - t * 0.15);
    float scan = fract(p.y * 0.25 - t * 0.4);
    float barrier = max(smoothstep(0.72, 0.9, max(mesh.x, mesh.y)) * 0.7, scan * scan * scan * 0.8);
    float amount = rainbow + dot(vec4(flow, pulse * pulse, glint, barrier), effectOf);
    return mix(lit, vec4(other, opacity), amount * effectColor.a * effectPoint.w);
}
#endif

void main() {
    vec4 c = albedo;
    vec3 light;
#if PATTERN
    c.rgb = mix(c.rgb, patternColor.rgb, Pattern(patternPoint.xy) * patternColor.a * patternPoint.z);
#endif
    float exposure = sunlight;
#if SHADOWED
    vec2 offCentre = abs(shadowPoint.xy - 0.5);
    float beyond = clamp(max(offCentre.x, offCentre.y) * 12.0 - 5.0, 0.0, 1.0);
    vec3 spread = vec3(SHADOW_TEXEL * 0.6, SHADOW_TEXEL * 0.25, 0);
    float open = texture(shadowMap, shadowPoint + spread) + texture(shadowMap, shadowPoint - spread);
    exposure *= max(open * 0.5, beyond);
#endif
    light = shade + sun * exposure;
    c.rgb *= light;
#if EFFECT
    c = WithEffect(c, light);
#endif
#if GLOSSY
    vec3 n = normalize(surfaceNormal);
    float edge = 1.0 - abs(dot(n, toEye));
    c = mix(c, vec4(rim.rgb, opacity), min(edge * edge * 1.4, 1.0) * rim.a);
    c.rgb += shine * smoothstep(0.93, 0.985, dot(n, normalize(toEye + sunDirection))) * 0.6;
#endif
#if TEXTURED
    vec4 texel = texture(image, texturePoint);
    c *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    // For light that is added, the fog's alpha is 0: it hides nothing, and fades to nothing.
    c.rgb = mix(c.rgb, fogColor.rgb * fogColor.a, clamp(fog, 0.0, 1.0));
    // Opaque, the fog's alpha is 1.
    result = vec4(c.rgb, fogColor.a) * (opaque ? 1.0 : c.a);
}
)";

}  // namespace engine::surface_shader
