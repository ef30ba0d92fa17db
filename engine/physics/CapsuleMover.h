#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule that is moved by displacements: it slides along walls, walks up ramps and over steps, and
/// keeps to the ground on the way down. Every move starts where its object is, so it can be teleported and rides
/// along with a moving parent. Triggers never stop it.
class CapsuleMover : public CapsuleCollider {
public:
    static void Describe(Fields<CapsuleMover>& fields);

    /// First comes out of any solid that has appeared around it. Does nothing while disabled.
    void Move(Vec3 displacement);
    /// Whether the last move ended on something it can stand on.
    bool IsGrounded() const { return isGrounded; }
    /// Whether something overhead cut the last move's rise short.
    bool IsHeadBlocked() const { return isHeadBlocked; }

    void OnEnable() override;

    LayerMask solidLayers = LayerMask::All();  ///< What stops it.
    float slopeLimit = 50;                     ///< Degrees. Anything steeper is a wall, and it slides down it.
    float stepOffset = 0.35f;                  ///< The highest step it takes. Keep it below the radius.

    /// It keeps this far from every surface, so that no sweep starts inside one: it rests this high above the ground.
    static constexpr float Skin = 0.01f;

private:
    bool isGrounded = false;
    bool isHeadBlocked = false;
};

}  // namespace engine
