/*
 * Turns gravity, pushes and the abilities' wishes into one move of the capsule a frame. `OnUpdate`
 * lets the push decay, probes the ground, applies gravity, tells the ground who is on it, runs the
 * abilities and moves last. `fallVelocity` and `envForce` then hold values for the end of the
 * frame, while `frameFall` and `pushAtStart` remember how it began, so that the move can use the
 * mean. If something else overwrites either velocity before the move, the new value counts for the
 * whole frame.
 */
#include "controller/SimpleCharacterControllerKVT.h"

#include <algorithm>
#include <cmath>

#include "controller/CharacterContacts.h"
#include "controller/ControlPositionJoyStickKVT.h"
#include "engine/core/Time.h"

using namespace engine;

namespace SimpleCharacter {
namespace {

const Register<SimpleCharacterControllerKVT, CharacterConfigsKVT> classes;

/// Keeps the capsule pressed to the ground, and so makes every contact a falling one.
constexpr float RestingFallVelocity = -1;
/// Probes are this much slimmer than the capsule, so that they miss the walls it touches.
constexpr float ProbeInset = 0.01f;
/// The room check leaves this much free at the feet and the head.
constexpr float RoomInset = 0.1f;
/// A slope may be this much steeper than the mover's limit and still be stood on, against rounding.
constexpr float WalkableSlack = 1e-4f;

}  // namespace

void CharacterConfigsKVT::Describe(Fields<CharacterConfigsKVT>& fields) {
    fields.Add("Gravity", &CharacterConfigsKVT::Gravity)
        .Add("MinFallVelocity", &CharacterConfigsKVT::MinFallVelocity)
        .Add("NormalHeight", &CharacterConfigsKVT::NormalHeight)
        .Add("CrouchHeight", &CharacterConfigsKVT::CrouchHeight)
        .Add("EnvForceReduceSpeed", &CharacterConfigsKVT::EnvForceReduceSpeed);
}

void SimpleCharacterControllerKVT::Describe(Fields<SimpleCharacterControllerKVT>& fields) {
    fields.Require<CapsuleMover>()
        .Add("groundCast", &SimpleCharacterControllerKVT::groundCast)
        .Add("configs", &SimpleCharacterControllerKVT::configs)
        .Add("root", &SimpleCharacterControllerKVT::root);
}

// With a radius of 0.5 the probe starts 0.51 above the feet and is 0.49 wide, so its lowest point
// begins 0.02 clear of the ground.
Vec3 SimpleCharacterControllerKVT::GroundCastOffset() const { return {0, controller->Radius() + ProbeInset, 0}; }

float SimpleCharacterControllerKVT::GroundCastRadius() const { return controller->Radius() - ProbeInset; }

// Without a `frameFall`, as in a landing handler or after the move, the force is simply added, and
// the next `Fall` starts from the sum.
void SimpleCharacterControllerKVT::Jump(float force) {
    IsJumping = true;
    if (!frameFall) {
        fallVelocity = std::max(fallVelocity, 0.0f) + force;
        return;
    }
    // Gravity has already been taken for this frame, so the fall is worked out again from its
    // start. With gravity 30, force 10 and a frame of 0.02 s, it starts at 10, ends at 9.4 and
    // moves at 9.7.
    const float before = IsFallingFreely() ? frameFall->start : fallVelocity;
    frameFall = FallFrom(std::max(before, 0.0f) + force, Time::Delta());
    fallVelocity = frameFall->end;
}

float SimpleCharacterControllerKVT::CapFall(float velocity, float seconds) {
    const float frame = Time::Delta();
    if (!IsFallingFreely()) {
        if (fallVelocity >= velocity) return 0;
        SetFallVelocity(velocity);
        return std::min(seconds, frame);
    }
    const FrameFall free = *frameFall;
    // The frame splits into free fall down to `velocity`, the hold, and free fall again. From -1
    // with a cap of -2 for 0.05 s, gravity 30 and a frame of 0.1 s, that is 0.033, 0.05 and 0.017
    // s, ending at -2.5 with a mean of -1.875.
    const float reach = free.start > velocity ? std::min((free.start - velocity) / configs->Gravity, frame) : 0;
    const float held = std::clamp(std::min(seconds, frame - reach), 0.0f, frame);
    if (held <= 0) return 0;
    const FrameFall after = FallFrom(velocity, frame - reach - held);
    const float distance = (free.start + velocity) / 2 * reach + velocity * held + after.mean * (frame - reach - held);
    frameFall = FrameFall{free.start, reach + held < frame ? after.end : velocity, distance / frame};
    fallVelocity = frameFall->end;
    return held;
}

void SimpleCharacterControllerKVT::SetPosition(Vec3 position, Quat rotation) {
    fallVelocity = 0;
    minFallVelocity = 0;
    MoveDirection = Vec3(0);
    controller->SetEnabled(false);
    Object().SetPosition(position);
    Object().SetRotation(rotation);
    // Drops pitch and roll and keeps the yaw, relative to the parent.
    Object().SetLocalEulerAngles({0, Object().LocalEulerAngles().y, 0});
    controller->SetEnabled(true);
}

void SimpleCharacterControllerKVT::Deactive() {
    IsGrounded = false;
    IsJumping = false;
    minFallVelocity = 0;
    controller->SetEnabled(false);
    // A downward speed and a cleared `IsGrounded` make the first ground found after `Active` count
    // as a landing.
    fallVelocity = RestingFallVelocity;
    MoveDirection = Vec3(0);
}

void SimpleCharacterControllerKVT::SetCrouch(bool crouch) {
    // Remembered even when there is no room to stand, so that `OnUpdate` can try again each frame.
    wantsToCrouch = crouch;
    if (crouch) {
        SetHeight(configs->CrouchHeight);
    } else if (HasRoomToStand()) {
        SetHeight(configs->NormalHeight);
    }
}

void SimpleCharacterControllerKVT::SetHeight(float height) {
    isCrouching = height < configs->NormalHeight;
    controller->SetHeight(height);
    // Half the height keeps the feet at the origin: at a height of 1.2 the centre is at 0.6.
    controller->SetCenter({0, height * 0.5f, 0});
}

bool SimpleCharacterControllerKVT::HasRoomToStand() {
    const float radius = controller->Radius();
    const Vec3 feet = Position();
    const Shape standing =
        Shape::Capsule(feet + axis::Up * (radius + RoomInset),
                       feet + axis::Up * (configs->NormalHeight - radius + CapsuleMover::Skin), GroundCastRadius());
    Physics::Overlap(standing, {controller->solidLayers, Triggers::Ignore}, overhead);
    // The query can find the character's own capsule, which must not count as an obstacle.
    return std::ranges::all_of(overhead, [&](const Ref<Collider>& found) { return found == controller; });
}

bool SimpleCharacterControllerKVT::CheckOverlapse(Vec3 point, LayerMask layers) const {
    const float inset = controller->Radius() + RoomInset;
    const Vec3 bottom = point + axis::Up * inset;
    const Vec3 top = point + axis::Up * (controller->Height() - inset);
    return Physics::OverlapsAny(Shape::Capsule(bottom, top, GroundCastRadius()), layers);
}

void SimpleCharacterControllerKVT::AddEnvForce(Vec3 force) {
    if (!pushAtStart) {
        envForce += force;
        return;
    }
    *pushAtStart += force;
    // The decay is redone from the start of the frame: a push of 10 from rest, slowed by 20 over
    // 0.1 s, leaves 8.
    envForce = DiedAway(*pushAtStart, Time::Delta());
}

Vec3 SimpleCharacterControllerKVT::DiedAway(Vec3 push, float seconds) const {
    return MoveTowards(push, Vec3(0), seconds * configs->EnvForceReduceSpeed);
}

Vec3 SimpleCharacterControllerKVT::MeanPush(Vec3 push, float seconds) const {
    const float speed = glm::length(push);
    const float slowing = configs->EnvForceReduceSpeed;
    if (speed <= 0 || seconds <= 0) return push;
    // The push covers the area under its falling speed, and stops early if it runs out. Slowed by
    // 20 over 0.1 s, a push of 10 averages 9, while a push of 1 is spent after 0.05 s and averages
    // 0.25.
    const float distance =
        speed >= slowing * seconds ? (speed - slowing * seconds / 2) * seconds : speed * speed / (2 * slowing);
    return push * (distance / seconds / speed);
}

void SimpleCharacterControllerKVT::UpdateCharacterMovement() {
    Vec3 velocity = Velocity();
    // `Velocity` holds the speed at the end of the frame; this swaps it for the mean, without
    // which the distance fallen would depend on the frame rate.
    if (IsFallingFreely()) velocity.y += frameFall->mean - fallVelocity;
    if (pushAtStart && envForce == DiedAway(*pushAtStart, Time::Delta())) {
        velocity += MeanPush(*pushAtStart, Time::Delta()) - envForce;
    }
    pushAtStart.reset();
    const Vec3 displacement = velocity * Time::Delta();
    const float before = Position().y;
    controller->Move(displacement);
    AfterMove(Position().y - before);
    // Must follow `AfterMove`, which needs `frameFall` and may change `fallVelocity`. A touchdown
    // speed set there makes this false, so `SpeedOnTouch` does not add to it again.
    fellFreely = IsFallingFreely();
    frameFall.reset();
}

void SimpleCharacterControllerKVT::AfterMove(float risen) {
    if (!IsActivated()) return;
    if (controller->IsHeadBlocked()) {
        fallVelocity = std::min(fallVelocity, 0.0f);
        envForce.y = std::min(envForce.y, 0.0f);
    }
    // Touching down within the frame, it has only gained the speed of the height it fell. One that was put down
    // at rest, or lifted onto the ground, fell no height, and is pressed to it as one that stands there.
    if (!IsGrounded && IsFallingFreely() && fallVelocity < 0 && controller->IsGrounded()) {
        // `risen` is negative on the way down: a start of -10, gravity 30 and a drop of 0.25 give
        // the root of 115, so about -10.7.
        const float speed =
            -std::sqrt(std::max(frameFall->start * frameFall->start - 2 * configs->Gravity * risen, 0.0f));
        fallVelocity = speed < 0 ? std::max(speed, configs->MinFallVelocity) : RestingFallVelocity;
    }
}

void SimpleCharacterControllerKVT::OnCreate() {
    controller = GetComponent<CapsuleMover>();
    abilityProcessor = CharacterAbilityProcessorKVT(*this);
    ControlPositionJoyStickKVT::OnChangeMoveInput.Add(this, &SimpleCharacterControllerKVT::OnChangeMovementInput);
    // Needs `controller`, which is why the mover is fetched first.
    groundCast.Radius = GroundCastRadius();
    groundCast.StartOffset = GroundCastOffset();
}

void SimpleCharacterControllerKVT::OnUpdate() {
    frameFall.reset();
    // Taken before the decay, as `MeanPush` and `AddEnvForce` both work from the undiminished
    // push.
    pushAtStart = envForce;
    envForce = DiedAway(envForce, Time::Delta());
    if (IsActivated() && isCrouching && !wantsToCrouch && HasRoomToStand()) SetHeight(configs->NormalHeight);
    if (IsActivated()) disableGravity ? Float() : Fall();
    // Runs for whatever the probe hit, even while the character rises or slides, and also in the
    // frame of a landing. Handlers have to tell these apart, as `Spring` does by the sign of
    // `fallVelocity`.
    if (IsActivated() && StandingGroundCollider) {
        if (const auto ground = StandingGroundCollider->GetComponent<IGroundKVT>()) ground->OnCharacterStanding(*this);
    }
    abilityProcessor.Process();
    OnFinishProcess.Raise();
    UpdateCharacterMovement();
}

void SimpleCharacterControllerKVT::OnDrawGizmos() { CastExtensionKVT::DrawSphere(Object(), groundCast); }

// Counts as grounded even in mid-air and leaves `fallVelocity` as it is, so whoever turned gravity
// off decides the height.
void SimpleCharacterControllerKVT::Float() {
    StandingGroundCollider = nullptr;
    minFallVelocity = 0;
    IsGrounded = true;
    IsJumping = false;
}

void SimpleCharacterControllerKVT::Fall() {
    // Without this, gravity would add up from frame to frame while standing, and stepping off a
    // ledge would start with a fast fall.
    if (IsGrounded && !IsJumping && nearGround()) fallVelocity = RestingFallVelocity;
    CheckGround();
    // Whoever heard of a landing may have taken over.
    if (!IsActivated() || disableGravity) return;
    frameFall = FallFrom(fallVelocity, Time::Delta());
    fallVelocity = frameFall->end;
}

SimpleCharacterControllerKVT::FrameFall SimpleCharacterControllerKVT::FallFrom(float speed, float seconds) const {
    const float lowest = configs->MinFallVelocity;
    if (speed <= lowest) return {speed, lowest, lowest};
    // A frame of no length would divide by zero below.
    if (seconds <= 0) return {speed, speed, speed};
    // Gravity speeds it up until the fall reaches its limit, and no further.
    const float free = std::min(seconds, (speed - lowest) / configs->Gravity);
    // From -39 with a limit of -40, gravity 30 and 0.1 s, it speeds up for 0.033 s and then holds
    // -40, for a mean of about -39.83.
    const float end = speed - configs->Gravity * free;
    const float distance = (speed + end) / 2 * free + lowest * (seconds - free);
    return {speed, free < seconds ? lowest : end, distance / seconds};
}

void SimpleCharacterControllerKVT::CheckGround() {
    const CastResultData probe = CastExtensionKVT::SphereCast(Object(), groundCast);
    StandingGroundCollider = probe.Hit.collider;
    if (probe.IsHit) groundDistance = Position().y - probe.Hit.point.y;

    // The whole vertical velocity counts, pushes included: at rest, -1 with an upward push of 5
    // gives 4, and the character leaves the ground although the probe still hits.
    const bool isGroundedNow = probe.IsHit && Velocity().y < 0 && IsWalkable(probe.Hit);
    if (isGroundedNow) {
        // Cleared before `Land`, so that a jump started by a landing handler stays marked.
        IsJumping = false;
        minFallVelocity = IsGrounded ? Velocity().y : SpeedOnTouch(Velocity().y);
        if (!IsGrounded) Land(probe.Hit);
    }
    // Set after `Land`, so handlers still see the character as airborne.
    IsGrounded = isGroundedNow;
}

bool SimpleCharacterControllerKVT::IsWalkable(const CastHit& hit) const {
    // The mover knows an edge that it stands on, whose normal leans however the probe happened to touch it.
    return controller->IsGrounded() || hit.normal.y >= std::cos(glm::radians(controller->slopeLimit)) - WalkableSlack;
}

float SimpleCharacterControllerKVT::SpeedOnTouch(float speed) const {
    if (!fellFreely) return speed;
    // The last move ended above the ground, so the speed for the remaining drop is added: -10 with
    // 0.1 to go and gravity 30 becomes about -10.3.
    const float drop = std::max(groundDistance - CapsuleMover::Skin, 0.0f);
    return std::max(-std::sqrt(speed * speed + 2 * configs->Gravity * drop), configs->MinFallVelocity);
}

void SimpleCharacterControllerKVT::Land(const CastHit& hit) {
    // Stops the walk first; a mover that runs later in the frame sets it anew.
    MoveDirection = Vec3(0);
    if (const Ref<IGroundKVT> ground = hit.collider->GetComponent<IGroundKVT>()) {
        ground->OnCharacterLanded(*this);
        if (ground->IsSkipCharacterLanded(*this)) return;
    }
    OnEnterGround.Raise(hit, minFallVelocity);
}

}  // namespace SimpleCharacter
