/*
 * Turns the measures of colliders into world shapes, and tells PhysicsWorld when those may have
 * changed. Enabling, moving and the setters that go through Change all note a change, while
 * disabling removes the collider. Shapes are worked out from the object's pose at each call, so
 * they need no world.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
const Register<BoxCollider, SphereCollider, CapsuleCollider, EdgeCollider2D> classes;
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger).Add("center", &Collider::center);
}

void Collider::OnEnable() { Use<PhysicsWorld>().NoteChange(*this); }

void Collider::OnDisable() { Use<PhysicsWorld>().Remove(*this); }

void Collider::OnPoseChanged() {
    // A disabled collider stays out of the world; OnEnable notes it afresh, so changes made in the
    // meantime are not lost.
    if (IsActiveAndEnabled()) Use<PhysicsWorld>().NoteChange(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) { fields.Include<Collider>().Add("size", &BoxCollider::size); }

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Object().ToWorld(Center()), size * Object().WorldScale() * 0.5f, Object().Rotation());
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Include<Collider>().Add("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
    // Mirrored objects have negative scales, which must not shrink the radius: -2, 1, 1 doubles
    // it.
    const Vec3 scale = glm::abs(Object().WorldScale());
    return Shape::Sphere(Object().ToWorld(Center()), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Include<Collider>().Add("radius", &CapsuleCollider::radius).Add("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The height includes both round ends, so they come off: height 2 and radius 0.5 leave a half
    // line of 0.5. Squashed to a quarter along Y, it would be negative, and the clamp leaves a
    // sphere.
    const float halfLine = std::max(height * scale.y * 0.5f - worldRadius, 0.0f);
    return {Object().ToWorld(Center()), Object().Rotation(), {0, halfLine, 0}, worldRadius};
}

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) { fields.Add("points", &EdgeCollider2D::points); }

}  // namespace engine
