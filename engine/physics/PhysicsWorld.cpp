#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// A collider that has moved gets this much room in the tree, so that it is not filed anew each frame.
constexpr float RoomToMove = 0.5f;
/// So many changes at once are a scene being loaded, whose order would leave the tree lopsided.
constexpr std::size_t ChangesWorthARebuild = 200;
constexpr int LeavesPairedByHand = 8;

btDbvtVolume VolumeOf(const Shape& shape, Vec3 travel = Vec3(0)) {
    return btDbvtVolume::FromCE(ToBullet(shape.center + travel * 0.5f),
                                ToBullet(shape.Reach() + glm::abs(travel) * 0.5f));
}

template <class Visitor>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Visitor visitor) : visitor(visitor) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visitor(*static_cast<Collider*>(leaf->data)); }

    Visitor visitor;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : tree(std::make_unique<btDbvt>()) {
    // Without this, a scene that nobody queries would let its notes pile up.
    RunIn(Phase::Physics, [this] { PlaceChanged(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::NoteChange(Collider& collider) {
    if (!std::exchange(collider.isStale, true)) changed.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (void* leaf = std::exchange(collider.leaf, nullptr)) tree->remove(static_cast<btDbvtNode*>(leaf));
}

std::span<const PhysicsWorld::Body> PhysicsWorld::Near(const Shape& shape, Vec3 travel, QueryFilter filter) {
    PlaceChanged();
    found.clear();
    LeafVisitor collect([&](Collider& collider) {
        if (collider.IsTrigger() && filter.triggers == Triggers::Ignore) return;
        if (filter.layers.Contains(collider.Object().Layer())) found.push_back({&collider, &collider.placed});
    });
    tree->collideTV(tree->m_root, VolumeOf(shape, travel), collect);
    std::ranges::sort(found, {}, [](const Body& body) { return body.collider->InstanceId(); });
    return found;
}

void PhysicsWorld::PlaceChanged() {
    for (const Ref<Collider>& collider : changed) {
        if (collider) Place(*collider);
    }
    if (changed.size() >= ChangesWorthARebuild) tree->optimizeTopDown(LeavesPairedByHand);
    changed.clear();
}

void PhysicsWorld::Place(Collider& collider) {
    collider.isStale = false;
    if (!collider.IsActiveAndEnabled() || collider.Object().WorldScale() == Vec3(0)) return Remove(collider);

    collider.placed = collider.WorldShape();
    btDbvtVolume volume = VolumeOf(collider.placed);
    if (collider.leaf) {
        tree->update(static_cast<btDbvtNode*>(collider.leaf), volume, RoomToMove);
    } else {
        collider.leaf = tree->insert(volume, &collider);
    }
}

}  // namespace engine
