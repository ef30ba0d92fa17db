#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/Physics.h"

struct btDbvt;

namespace engine {

/// Knows where the enabled colliders are. A changed one is only noted, and put in its place by the next query.
class PhysicsWorld : public System {
public:
    struct Body {
        Collider* collider;
        const Shape* shape;
    };

    PhysicsWorld();
    ~PhysicsWorld() override;

    void NoteChange(Collider& collider);
    void Remove(Collider& collider);

    /// What the shape may touch on its way, oldest first. Good until the next call.
    std::span<const Body> Near(const Shape& shape, Vec3 travel, QueryFilter filter);

private:
    void PlaceChanged();
    void Place(Collider& collider);

    std::unique_ptr<btDbvt> tree;
    std::vector<Ref<Collider>> changed;
    std::vector<Body> found;
};

}  // namespace engine
