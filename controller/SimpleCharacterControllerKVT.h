#pragma once

#include <optional>
#include <vector>

#include "controller/CastExtensionKVT.h"
#include "controller/CharacterAbilityKVT.h"
#include "engine/content/Asset.h"
#include "engine/physics/CapsuleMover.h"

namespace SimpleCharacter {

/// The player's is "SimpleCharacter/Configs/CharacterControllerConfig".
class CharacterConfigsKVT : public engine::Asset {
public:
    static void Describe(engine::Fields<CharacterConfigsKVT>& fields);

    float Gravity = 30;
    float MinFallVelocity = -40;
    float NormalHeight = 2;
    float CrouchHeight = 1.2f;
    float EnvForceReduceSpeed = 20;  ///< Units a second, each second.
};

/// Moves a character's capsule. Each frame it probes the ground, applies gravity, lets the abilities on its object
/// set the velocities, and moves once. Velocities are units a second of game time; its origin is at its feet.
class SimpleCharacterControllerKVT : public engine::Component {
public:
    static void Describe(engine::Fields<SimpleCharacterControllerKVT>& fields);

    engine::CapsuleMover& Controller() const { return *controller; }
    engine::Vec3 Velocity() const {
        return engine::Flat(MoveDirection) + engine::axis::Up * fallVelocity + envForce + constForce;
    }
    bool IsActivated() const { return controller->IsEnabled(); }
    bool IsMoving() const { return glm::length(MoveDirection) > 0.1f; }
    bool nearGround() const { return groundDistance < 0.3f; }
    engine::Vec3 GroundCastOffset() const;
    float GroundCastRadius() const;

    /// Adds to a rise and replaces a fall. A launch before this frame's move counts from the start of the frame, so
    /// that it climbs to force² / (2 × gravity) at every frame rate.
    void Jump(float force);
    /// Keeps this frame's fall from growing faster than `velocity` for at most that many seconds of it, after which
    /// gravity takes over again. Returns the seconds it held.
    float CapFall(float velocity, float seconds);
    /// Teleports, stops it and leaves it upright and activated.
    void SetPosition(engine::Vec3 position, engine::Quat rotation);
    /// Until `Active`, only `envForce` decays and `OnFinishProcess` is raised. It then has to land again.
    void Deactive();
    void Active() { controller->SetEnabled(true); }
    /// Crouches at once, and stands up again as soon as there is room overhead.
    void SetCrouch(bool crouch);
    bool IsCrouching() const { return isCrouching; }
    /// The ground probe keeps the radius it was created with.
    void SetRadius(float radius) { controller->SetRadius(radius); }
    /// Before this frame's move, the push counts from the start of the frame, and dies away within it.
    void AddEnvForce(engine::Vec3 force);
    void UpdateMoveVelocity(engine::Vec3 velocity) { MoveDirection = velocity; }
    /// Holds the fall at that speed for the rest of this frame.
    void SetFallVelocity(float velocity) {
        fallVelocity = velocity;
        frameFall.reset();
    }
    /// Steps off whatever has been carrying it.
    void BackToRoot() { Object().SetParent(root); }
    /// Whether anything would be in its way if it stood on the point.
    bool CheckOverlapse(engine::Vec3 point, engine::LayerMask layers) const;
    /// Moves by one frame of its velocity, taking the fall under gravity and the dying push at their means over it.
    void UpdateCharacterMovement();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDrawGizmos() override;

    float fallVelocity = 0;
    float minFallVelocity = 0;   ///< The vertical velocity at the latest contact with the ground.
    float groundDistance = 0;    ///< Above the probe's last hit.
    engine::Vec3 constForce{0};  ///< The push of force areas.
    engine::Vec3 envForce{0};    ///< A push that dies away.
    bool disableGravity = false;
    engine::Vec3 MoveDirection{0};  ///< The velocity that the winning mover set.
    engine::Vec3 MoveInput{0};      ///< X is right and Y is forward.
    bool IsGrounded = true;
    bool IsJumping = false;
    engine::Ref<engine::Collider> StandingGroundCollider;

    engine::Event<engine::CastHit, float> OnEnterGround;  ///< With the vertical velocity of the landing.
    engine::Event<> OnFinishProcess;                      ///< Each frame, between the abilities and the move.

private:
    /// This frame's fall under gravity, until the move it is for.
    struct FrameFall {
        float start = 0;
        float end = 0;
        float mean = 0;  ///< Over the frame.
    };

    void OnChangeMovementInput(engine::Vec2 input) { MoveInput = {input, 0}; }
    void Float();
    void Fall();
    void CheckGround();
    void Land(const engine::CastHit& hit);
    /// Whether the probe's hit is something to stand on, rather than a slope to slide down.
    bool IsWalkable(const engine::CastHit& hit) const;
    /// The speed of a fall at the moment it reaches the ground found below.
    float SpeedOnTouch(float speed) const;
    FrameFall FallFrom(float speed, float seconds) const;
    engine::Vec3 DiedAway(engine::Vec3 push, float seconds) const;
    /// Over so many seconds of dying away.
    engine::Vec3 MeanPush(engine::Vec3 push, float seconds) const;
    /// Whether nobody has set the fall since gravity did.
    bool IsFallingFreely() const { return frameFall && fallVelocity == frameFall->end; }
    void AfterMove(float risen);
    void SetHeight(float height);
    bool HasRoomToStand();

    SphereCastConfig groundCast;
    engine::Ref<CharacterConfigsKVT> configs;
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::CapsuleMover> controller;
    CharacterAbilityProcessorKVT abilityProcessor;
    std::optional<FrameFall> frameFall;
    std::optional<engine::Vec3> pushAtStart;  ///< This frame's push as the frame began, until the move it is for.
    bool fellFreely = false;                  ///< Whether gravity alone drove the last move's fall.
    bool isCrouching = false;
    bool wantsToCrouch = false;
    std::vector<engine::Ref<engine::Collider>> overhead;
};

}  // namespace SimpleCharacter
