#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Layer.h"

namespace engine {

class Collider;

enum class Triggers { Include, Ignore };

/// Which colliders a query sees. A bare layer mask will do.
struct QueryFilter {
    QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include)
        : layers(layers), triggers(triggers) {}

    LayerMask layers;
    Triggers triggers;
};

/// Where a cast first touches a collider.
struct CastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};      ///< Out of the collider.
    float distance = 0;  ///< How far the ray or shape travelled.
};

/// Questions about the scene's colliders: `Physics::Overlap(Shape::Sphere(center, range), layers)`.
namespace Physics {

/// The direction may have any length; a zero one hits nothing. A cast ignores a collider that it starts inside.
std::optional<CastHit> Cast(const Shape& shape, Vec3 direction, float distance, QueryFilter filter = {});
std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter = {});

/// The colliders that the shape touches, oldest first.
std::vector<Ref<Collider>> Overlap(const Shape& shape, QueryFilter filter = {});
/// The same into a list that is emptied first, for those who ask every frame.
void Overlap(const Shape& shape, QueryFilter filter, std::vector<Ref<Collider>>& found);
bool OverlapsAny(const Shape& shape, QueryFilter filter = {});

}  // namespace Physics
}  // namespace engine
