/*
 * Paints the sky from meshes built once in the constructor, whose vertices are directions about
 * the camera. Draw shows a panorama if the material has one; otherwise it lays down the opaque
 * dome, then blends stars, sun and clouds over it, in that order. One vertex shader serves both
 * ways: it drops translation and puts everything just short of the far plane, behind the world.
 */
#include "engine/render/SkyPainter.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <random>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float CloudDegreesPerSecond = 0.25f;

// A vertex is a direction. Its U leads from the low colour to the high one, and its V on into the haze.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 toClip;
uniform vec4 low, high, haze;
out vec4 shown;
out vec3 direction;
void main() {
    vec4 clip = toClip * vec4(position, 0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    vec4 mixed = mix(low, high, uv.x);
    shown = vec4(mix(mixed.rgb, haze.rgb, uv.y), 1) * mixed.a * color.a;
    direction = position;
}
)";

// The colour arrives already multiplied by its opacity.
constexpr const char* FragmentSource = R"(
in vec4 shown;
out vec4 result;
void main() { result = shown; }
)";

// Turns a direction into a place on a picture of the whole sphere: +Z gives (0.5, 0.5), +X gives
// (0.75, 0.5) and straight up gives V = 1. The level is fixed at 0 because U jumps from 1 to 0
// behind, where automatic mipmapping would draw a seam.
constexpr const char* PanoramaSource = R"(
in vec3 direction;
uniform sampler2D first, second;
uniform float blend;
out vec4 result;
void main() {
    vec2 uv = vec2(atan(direction.x, direction.z) / 6.28319, asin(normalize(direction).y) / 3.14159) + 0.5;
    result = vec4(mix(textureLod(first, uv, 0.0), textureLod(second, uv, 0.0), blend).rgb, 1);
}
)";

/// `angles` are degrees about Y, and above the horizon.
Vec3 Toward(Vec2 angles) { return FromEuler({-angles.y, angles.x, 0}) * axis::Forward; }

// `share` is a part of a full turn: 0.25 gives (0, 1).
Vec2 OnCircle(float share) { return {glm::cos(glm::radians(share * 360)), glm::sin(glm::radians(share * 360))}; }

// The shader reads only the alpha of a vertex colour, so white stands for any colour.
Pixel Opacity(float alpha) { return Pixel::From(colors::White.WithAlpha(alpha)); }

/// Adds a sheet of `rows` closed rings, asking `vertexAt` for each row and each direction around.
template <class VertexAt>
void AddRings(Mesh& mesh, std::size_t rows, std::uint32_t sides, VertexAt vertexAt) {
    for (std::size_t row = 0; row < rows; ++row) {
        // Counted from what the mesh already holds, so several sheets can share one mesh, as the
        // puffs of a cloud do.
        const std::uint32_t first = mesh.vertices.size();
        for (std::uint32_t side = 0; side < sides; ++side) {
            mesh.Add(vertexAt(row, OnCircle(static_cast<float>(side) / sides)));
            // The remainder closes the ring. In the second row of 16 sides, side 15 has `a` = 31
            // and `b` = 16, joined to 15 and 0 in the row before. The first row has nothing to
            // join to.
            const std::uint32_t a = first + side, b = first + (side + 1) % sides;
            if (row > 0) mesh.indices.insert(mesh.indices.end(), {a, b, b - sides, a, b - sides, a - sides});
        }
    }
}

Mesh MakeDome() {
    // Degrees above the horizon, packed closely just above it, where the colours change fastest.
    // The rings at both ends shrink to points.
    static constexpr std::array Heights{-90.0f, -30.0f, 0.0f, 3.0f, 7.0f, 13.0f, 21.0f, 32.0f, 50.0f, 90.0f};
    Mesh mesh;
    AddRings(mesh, Heights.size(), 16, [](std::size_t row, Vec2 around) {
        const Vec2 rise = OnCircle(Heights[row] / 360);
        // The high colour comes in quickly and then levels off: 0 at the horizon, about 0.58 at 13
        // degrees, nearly 1 overhead. Haze is full at the horizon and below, half at 3 degrees and
        // gone from 6.
        const float blue = 1 - glm::exp(-std::max(Heights[row], 0.0f) / 15);
        return MeshVertex{.position = {around.x * rise.x, rise.y, around.y * rise.x},
                          .uv = {blue, Clamp01(1 - Heights[row] / 6)}};
    });
    return mesh;
}

/// A disc of radius 1 with a halo, at Z = 1.
Mesh MakeSun() {
    // Pairs of radius and opacity: solid out to 1, a quick drop to 1.06, then a halo that fades
    // out at 3.
    static constexpr std::array Rings{Vec2(0, 1), Vec2(1, 1), Vec2(1.06f, 0.4f), Vec2(1.7f, 0.14f), Vec2(3, 0)};
    Mesh mesh;
    AddRings(mesh, Rings.size(), 32, [](std::size_t row, Vec2 around) {
        return MeshVertex{.position = {around * Rings[row].x, 1}, .color = Opacity(Rings[row].y)};
    });
    return mesh;
}

/// The same numbers from 0 to 1 on every run.
class Scatter {
public:
    float operator()(float min, float max) { return Lerp(min, max, static_cast<float>(generator() % 1000) / 1000); }

private:
    // The standard fixes this generator's output, so every platform gets the same sky. Each call
    // moves the sequence on: adding or reordering calls changes everything placed after them.
    std::mt19937 generator{7};
};

Mesh MakeStars() {
    Mesh mesh;
    Scatter scatter;
    for (int i = 0; i < 500; ++i) {
        // Choosing the sine of the height evenly spreads stars evenly over the sphere; choosing
        // the angle evenly would crowd them overhead. The lowest, 0.08, is about 4.6 degrees.
        const float height = glm::degrees(glm::asin(scatter(0.08f, 1)));
        const Vec3 center = Toward({scatter(0, 360), height});
        const Quat facing = LookRotation(center) * AngleAxis(45, axis::Forward);
        const float size = i % 8 == 0 ? 0.0032f : 0.0017f;
        mesh.AddQuad(center, facing * axis::Right * size, facing * axis::Up * size,
                     colors::White.WithAlpha(scatter(0.4f, 1)));
    }
    return mesh;
}

/// One round lump of a cloud, cut off flat at the cloud's base. Lengths are shares of the cloud's `size`.
void AddPuff(Mesh& mesh, Vec2 base, float size, Vec2 center, float radius) {
    const Quat facing = LookRotation(Toward(base));
    AddRings(mesh, 3, 20, [&](std::size_t row, Vec2 around) {
        // Dividing by `size` cancels the later scaling, so the soft rim is 0.0035 wide on every
        // cloud. The three rows are the middle, the solid edge and the clear rim.
        const float feather = row == 2 ? 0.0035f / size : 0;
        Vec2 point = center + around * (row == 0 ? 0 : radius + feather);
        // Cuts the solid edge at 0 and the rim a feather lower, so the flat base is soft too.
        point.y = std::max(point.y, -feather);
        return MeshVertex{.position = facing * Vec3(point * size, 1),
                          .uv = {Clamp01(point.y * 2.2f), Clamp01(1 - base.y / 11) * 0.8f},
                          .color = Opacity(row == 2 ? 0 : 1)};
    });
}

std::vector<Mesh> MakeClouds() {
    constexpr int Count = 20;
    std::vector<Mesh> clouds(Count);
    Scatter scatter;
    for (int i = 0; i < Count; ++i) {
        // Clouds stand 18 degrees apart, shifted by up to 5.4. `i * 3 % 5` runs 0, 3, 1, 4, 2, so
        // neighbours start at heights of 4, 17.5, 8.5, 22 and 13 degrees.
        const Vec2 base{(i + scatter(-0.3f, 0.3f)) * 360 / Count, 4 + i * 3 % 5 * 4.5f + scatter(0, 3)};
        const float size = scatter(0.05f, 0.08f) + base.y * 0.002f;
        // From the outer lumps inwards, so the large middle one is drawn over the rest. Each
        // centre sits 0.6 radii up, which puts the lowest 0.4 radii under the cut.
        for (const float x : {-1.05f, 1.05f, -0.55f, 0.55f, 0.0f}) {
            const float radius = (0.58f - 0.28f * glm::abs(x)) * scatter(0.8f, 1.15f);
            AddPuff(clouds[i], base, size, {x + scatter(-0.08f, 0.08f), radius * 0.6f}, radius);
        }
    }
    return clouds;
}

Mat4 Turn(Quat rotation, Vec3 scale = Vec3(1)) { return Compose(Vec3(0), rotation, scale); }

}  // namespace

SkyPainter::SkyPainter()
    : program(VertexSource, FragmentSource),
      panoramaProgram(VertexSource, PanoramaSource),
      dome(MakeDome()),
      stars(MakeStars()),
      sun(MakeSun()) {
    for (Mesh& mesh : MakeClouds()) {
        const Bounds bounds = mesh.Measure();
        clouds.push_back({std::move(mesh), bounds});
    }
}

void SkyPainter::Draw(const Material& sky, const View& view, const Lighting& lighting) {
    // Only the camera's rotation is used, so moving never brings the sky nearer. The planes at 0.1
    // and 2 suit meshes about 1 away.
    const Mat4 toClip =
        glm::perspectiveLH_NO(glm::radians(view.camera->fieldOfView), view.camera->Aspect(), 0.1f, 2.0f) *
        Turn(glm::conjugate(view.rotation));
    gpu::ResetState(gpu::Blend::Opaque, gpu::Depth::Test);
    if (sky.GetTexture("_Tex")) return DrawPanorama(sky, toClip);

    const SkyLook& look = sky.sky;
    program.Use();
    // With fog on, the horizon takes the fog's colour, so distant ground and sky meet without an
    // edge.
    program.Set("haze", view.fogPlane == Vec4(0) ? look.horizon : view.fogColor);
    const auto draw = [&](Mesh& mesh, Color low, Color high, const Mat4& pose) {
        // Both colours share the opacity of `high`, so a look with no stars, for one, skips their
        // draw call.
        if (high.a <= 0) return;
        program.Set("toClip", toClip * pose);
        program.Set("low", low.WithAlpha(high.a));
        program.Set("high", high);
        mesh.Uploaded().Draw();
    };
    draw(dome, look.horizon, look.top, Mat4(1));

    gpu::SetBlend(gpu::Blend::Alpha);
    // `sunAngles` holds the height in X and the turn in Y, the reverse of what Toward takes.
    const Vec3 toSun = look.sunAngles ? Toward({look.sunAngles->y, look.sunAngles->x}) : lighting.toSun;
    // The disc has radius 1 at distance 1, so the tangent makes `sunSize` its angular radius in
    // degrees.
    const float sunRadius = glm::tan(glm::radians(look.sunSize));
    draw(stars, colors::White, colors::White.WithAlpha(look.stars), Mat4(1));
    draw(sun, look.sun, look.sun, Turn(LookRotation(toSun), {sunRadius, sunRadius, 1}));
    const Mat4 drift = Turn(AngleAxis(lighting.time * CloudDegreesPerSecond, axis::Up));
    // Taking the drift into the frustum lets the bounds be tested as they were measured, without
    // turning each one.
    const Frustum seen(toClip * drift);
    for (Cloud& cloud : clouds) {
        if (seen.Touches(cloud.bounds)) draw(cloud.mesh, look.cloudShade, look.cloud, drift);
    }
}

void SkyPainter::DrawPanorama(const Material& sky, const Mat4& toClip) {
    const Ref<Texture> first = sky.GetTexture("_Tex"), second = sky.GetTexture("_Tex2");
    first->Bind(0);
    (second ? second : first)->Bind(1);
    panoramaProgram.Use();
    panoramaProgram.Set("second", 1);
    panoramaProgram.Set("blend", sky.GetFloat("_BlendCubemaps"));
    panoramaProgram.Set("toClip", toClip * Turn(AngleAxis(sky.GetFloat("_Rotation"), axis::Up)));
    dome.Uploaded().Draw();
}

}  // namespace engine
