/*
 * Runs each query in two stages: PhysicsWorld::Near picks the bodies that may matter under the
 * filter, then an exact test decides. Casts sweep the shape and keep the nearest hit, and overlaps
 * test it where it stands.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

/// Stands in for an endless cast, whose bounds would not be numbers.
constexpr float LongestCast = 1e5f;

}  // namespace

std::optional<CastHit> Cast(const Shape& shape, Vec3 direction, float distance, QueryFilter filter) {
    direction = Normalized(direction);
    // An infinite distance becomes 100000, and a negative one 0.
    distance = std::clamp(distance, 0.0f, LongestCast);
    std::optional<CastHit> first;
    for (const PhysicsWorld::Body& body : Use<PhysicsWorld>().Near(shape, direction * distance, filter)) {
        const auto impact = Sweep(shape, direction, distance, *body.shape);
        // At equal distances the body met first is kept.
        if (!impact || (first && impact->distance >= first->distance)) continue;
        first = CastHit{body.collider, impact->gap.point, impact->gap.normal, impact->distance};
        // Later bodies are swept only this far: after a hit at 3 of 10, one at 5 is no longer
        // reached.
        distance = impact->distance;
    }
    return first;
}

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    // A sphere of radius 0 is a point, so its sweep is a ray.
    return Cast(Shape::Sphere(origin, 0), direction, distance, filter);
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    Overlap(shape, filter, found);
    return found;
}

void Overlap(const Shape& shape, QueryFilter filter, std::vector<Ref<Collider>>& found) {
    // A caller can pass the same vector every time; old results go and its memory is reused.
    found.clear();
    for (const PhysicsWorld::Body& body : Use<PhysicsWorld>().Near(shape, Vec3(0), filter)) {
        if (AreTouching(shape, *body.shape)) found.emplace_back(body.collider);
    }
}

bool OverlapsAny(const Shape& shape, QueryFilter filter) {
    // Stops at the first body that touches, without collecting any.
    return std::ranges::any_of(Use<PhysicsWorld>().Near(shape, Vec3(0), filter),
                               [&shape](const PhysicsWorld::Body& body) { return AreTouching(shape, *body.shape); });
}

}  // namespace engine::Physics
