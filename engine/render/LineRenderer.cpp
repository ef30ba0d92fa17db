/*
 * Builds the ribbon anew at each `Submit`, in world space, in a mesh that comes from the draw
 * list. Each point gives two vertices, half the width to either side, and two triangles join it to
 * the point before. `WorldPoint` settles whether positions are the object's own or the world's,
 * for both the bounds and the ribbon.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {
const Register<LineRenderer> classes;
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Include<Renderer>().Add("positions", &LineRenderer::positions).Add("tint", &LineRenderer::tint);
    fields.Add("width", &LineRenderer::width).Add("worldSpace", &LineRenderer::worldSpace);
    fields.Add("facing", &LineRenderer::facing);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return worldSpace ? positions[index] : Object().ToWorld(positions[index]);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{positions.empty() ? Position() : WorldPoint(0)};
    // Allows half the width in every direction, since a ribbon that faces the camera may turn any
    // way.
    for (std::size_t i = 0; i < positions.size(); ++i) bounds = bounds.Including({WorldPoint(i), Vec3(width / 2)});
    return bounds;
}

void LineRenderer::Submit(DrawList& list) {
    if (positions.size() < 2) return;
    Mesh& mesh = list.Stream();
    const Pixel color = Pixel::From(tint);
    float length = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // An end point stands in for its missing neighbour and so follows its one segment, while
        // an inner point takes the direction from the point before it to the one after.
        const Vec3 point = WorldPoint(i), last = WorldPoint(i - (i > 0)),
                   next = WorldPoint(i + (i + 1 < positions.size()));
        const Vec3 away = facing == Facing::Camera ? point - list.View().position : Object().Forward();
        const Vec3 side = Normalized(glm::cross(away, next - last)) * (width / 2);
        length += glm::distance(last, point);
        const std::uint32_t lower = mesh.Add({.position = point - side, .uv = {length, 0}, .color = color});
        const std::uint32_t upper = mesh.Add({.position = point + side, .uv = {length, 1}, .color = color});
        // Relies on two vertices being added for each point in turn: when 2 and 3 are new, the
        // triangles are 0, 1, 3 and 0, 3, 2.
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {lower - 2, upper - 2, upper, lower - 2, upper, lower});
    }
    list.AddStreamedSprites(MaterialAt(0), nullptr, WorldBounds(), sortingOrder);
}

}  // namespace engine
