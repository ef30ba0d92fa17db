/*
 * Turns quads into clipped triangles and draws them later in batches. A caller sets the space,
 * then any cuts and a brush, and adds quads; each is cut, moved into the world and appended to
 * vertex and index lists that the batches share. Flush uploads both lists once, draws the batches
 * in the order they were begun and empties them, while space, cuts and brush stay as they were.
 */
#include "engine/ui/Painter.h"

#include <cstddef>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The colour is multiplied by its alpha here, so the fragment shaders start from premultiplied
// colour.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexField;
uniform mat4 viewProjection;
out vec4 color;
out vec2 uv;
flat out vec2 field;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    uv = vertexUv;
    field = vertexField;
})";

gpu::Program ProgramThatShows(const std::string& result) {
    return {VertexShader,
            "in vec4 color; in vec2 uv; flat in vec2 field; uniform sampler2D picture; out vec4 shown;\n"
            "void main() { shown = " +
                result + "; }"};
}

}  // namespace

// The order must match the locations 0 to 3 in the vertex shader.
std::vector<gpu::Attribute> Painter::VertexLayout() {
    return {{3, gpu::Attribute::Type::Float, offsetof(Vertex, position)},
            {4, gpu::Attribute::Type::Byte, offsetof(Vertex, color)},
            {2, gpu::Attribute::Type::Float, offsetof(Vertex, uv)},
            {2, gpu::Attribute::Type::Float, offsetof(Vertex, field)}};
}

// The programs stand in the order of Shader, whose value is their index. The last one turns a
// field into coverage: with an edge of 0.5 and a sharpness of 8, a value of 0.5 gives 0.5 and
// 0.5625 gives 1.
Painter::Painter()
    : geometry(sizeof(Vertex), VertexLayout()),
      programs{ProgramThatShows("color"), ProgramThatShows("color * texture(picture, uv)"),
               ProgramThatShows("color * clamp((texture(picture, uv).r - field.x) * field.y + 0.5, 0.0, 1.0)")},
      speck(sizeof(Vertex), VertexLayout()) {}

Painter::~Painter() = default;

void Painter::SetSpace(const Space& value) {
    space = value;
    // Cuts are measured in the units of their space, so SetCuts has to come after SetSpace.
    cuts.clear();
}

void Painter::AddQuad(const std::array<Point, 4>& corners) {
    polygon.assign(corners.begin(), corners.end());
    for (const HalfPlane& plane : cuts) Cut(plane);
    if (polygon.size() < 3) return;

    // Has to come before the indices are added, because a new batch takes its start from their
    // present count. A fan over 4 corners makes 2 triangles and 6 indices, one over 5 makes 9.
    CurrentBatch().indexCount += (polygon.size() - 2) * 3;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Point& point : polygon) {
        const Pixel color = Pixel::From(point.color.WithAlpha(point.color.a * space.alpha));
        // The field's edge and sharpness travel with each vertex, so texts of different sizes can
        // share a batch.
        vertices.push_back({space.toWorld * Vec4(point.at, 0, 1), color, point.uv, brush.field});
    }
    for (std::uint32_t i = first + 2; i < vertices.size(); ++i) indices.insert(indices.end(), {first, i - 1, i});
}

void Painter::AddRect(Rect area, Color color, Rect uv) {
    const auto corner = [&](Vec2 share) {
        return Point{area.min + area.size * share, color, uv.min + uv.size * share};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Painter::Flush(const Mat4& viewProjection) {
    if (batches.empty()) return;
    geometry.Upload(vertices, indices);
    for (const Batch& batch : batches) {
        gpu::Program& program = programs[static_cast<std::size_t>(batch.brush.shader)];
        program.Use();
        program.Set("viewProjection", viewProjection);
        if (batch.brush.texture) batch.brush.texture->Bind();
        gpu::SetScissor(batch.clip);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    // Without this the last clip would go on cutting what is drawn afterwards.
    gpu::SetScissor(std::nullopt);
    vertices.clear();
    indices.clear();
    batches.clear();
}

// Lists 12 ways to draw, plain colour and five textures in each of two depth modes, and returns a
// function that draws one per call. That function holds this painter and bare pointers to its
// specimens, so the painter must outlive it.
std::function<bool()> Painter::Rehearsal() {
    struct Way {
        Shader shader;
        Texture* texture;
        gpu::Depth depth;
    };
    if (specimens.empty()) {
        for (const Int2& size : {Int2(4, 4), Int2(3, 3), Int2(4, 3), Int2(3, 4)}) {
            specimens.push_back(std::make_unique<Texture>(size, Texture::Format::Rgba));
        }
        // Letters come from a font's atlas, whose sides are powers of two.
        specimens.push_back(std::make_unique<Texture>(Int2(4, 4), Texture::Format::SingleChannel));
    }
    std::vector<Way> ways;
    // On the screen, and in the world in front of what is there.
    for (const gpu::Depth depth : {gpu::Depth::Ignore, gpu::Depth::Test}) {
        ways.push_back({Shader::Colors, nullptr, depth});
        for (const auto& specimen : specimens) {
            const Shader shader = specimen->GetFormat() == Texture::Format::Rgba ? Shader::Picture : Shader::Field;
            ways.push_back({shader, specimen.get(), depth});
        }
    }
    return [this, ways = std::move(ways), next = std::size_t{0}]() mutable {
        if (next >= ways.size()) return false;
        const Way& way = ways[next++];
        if (!speck.IsUploaded()) {
            const std::vector<Vertex> corners{{.position = {-1, -1, 0.5f}, .uv = {0, 0}},
                                              {.position = {-1, 1, 0.5f}, .uv = {0, 1}},
                                              {.position = {1, -1, 0.5f}, .uv = {1, 0}}};
            speck.Upload(corners, std::vector<std::uint32_t>{0, 1, 2});
        }
        gpu::ResetState(gpu::Blend::Alpha, way.depth);
        gpu::Program& program = programs[static_cast<std::size_t>(way.shader)];
        program.Use();
        program.Set("viewProjection", Mat4(1));
        if (way.texture) way.texture->Bind();
        speck.Draw();
        gpu::Finish();
        // The twelfth call draws the last way and already returns false.
        return next < ways.size();
    };
}

// Walks the edges of the polygon, keeps the corners inside the plane and adds a point wherever an
// edge changes sides. A corner exactly on the plane counts as inside.
void Painter::Cut(const HalfPlane& plane) {
    uncut.swap(polygon);
    polygon.clear();
    for (std::size_t i = 0; i < uncut.size(); ++i) {
        const Point& from = uncut[i];
        const Point& to = uncut[(i + 1) % uncut.size()];
        const float fromDepth = glm::dot(plane.normal, from.at - plane.through);
        const float toDepth = glm::dot(plane.normal, to.at - plane.through);
        if (fromDepth >= 0) polygon.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The two depths lie on different sides here, so the divisor is not 0. Depths of 3 and -1
        // give t = 0.75.
        const float t = fromDepth / (fromDepth - toDepth);
        polygon.push_back({Lerp(from.at, to.at, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
    }
}

Painter::Batch& Painter::CurrentBatch() {
    const Batch* last = batches.empty() ? nullptr : &batches.back();
    // Only the last batch is compared, since joining an earlier one would change which shape
    // covers which.
    if (!last || last->brush.shader != brush.shader || last->brush.texture != brush.texture ||
        last->clip != space.clip) {
        batches.push_back({brush, space.clip, indices.size()});
    }
    return batches.back();
}

}  // namespace engine
