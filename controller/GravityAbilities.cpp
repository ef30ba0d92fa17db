/*
 * Sets the vertical motion of a character from jumps, glides, flight, ladders and force areas. The
 * abilities look up what they need in `Init` and act on the controller in `Process`: a glide caps
 * the fall, while flight and ladders replace the fall velocity outright. They also meet through
 * shared state: flight writes the controller's `disableGravity`, which blocks jumps but gives them
 * back, and jumping and ladder climbing both read the ladder check. Force areas are summed into
 * `constForce`, and one that turns gravity off also stops the fall.
 */
#include "controller/GravityAbilities.h"

#include <algorithm>

#include "controller/CharacterControllerTriggerKVT.h"
#include "controller/EnvironmentForceKVT.h"
#include "controller/LadderCheckKVT.h"
#include "controller/SimpleCharacterControllerKVT.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<CharacterJumpKVT, CharacterGlideKVT, CharacterFlyKVT, CharacterClimbLadderKVT, CharacterForceKVT>
    classes;
}

void CharacterJumpKVT::Describe(Fields<CharacterJumpKVT>& fields) {
    fields.Include<CharacterAbilityKVT>()
        .Add("maxJumpCount", &CharacterJumpKVT::maxJumpCount)
        .Add("jumpForce", &CharacterJumpKVT::jumpForce)
        .Add("ladderForce", &CharacterJumpKVT::ladderForce);
}

void CharacterJumpKVT::Init() {
    ladderCheck = GetComponent<LadderCheckKVT>();
    jumpAction = InputAction::Find("Jump");
    jumpCountVar.OnChangeValue.Add(this, [this](int count) { OnUpdateJumpCount.Raise(count, maxJumpCount); });
}

bool CharacterJumpKVT::IsOnLadder() const { return ladderCheck && ladderCheck->IsClimbingLadder; }

// Jumps are given back before the press is read, so a press in the frame of landing already has
// all of them.
void CharacterJumpKVT::Process() {
    if (IsOnLadder()) jumpCountVar.SetValue(0);
    if (controller->disableGravity || controller->IsGrounded) jumpCountVar.SetValue(0);
    if (jumpAction->WasPressed()) Jump();
}

void CharacterJumpKVT::Jump() {
    // With two allowed, the count goes 0, 1, 2 and a third press in the air does nothing. Walking
    // off an edge leaves the count at 0, so both can still be made in the air.
    if (controller->disableGravity || !controller->IsActivated() || jumpCountVar.Value() >= maxJumpCount) return;
    // With a level normal of length 1 and the default force, this pushes 5 away from the ladder
    // and 5 upward.
    if (IsOnLadder()) controller->AddEnvForce((ladderCheck->ladderNormal + axis::Up) * ladderForce);
    jumpCountVar.SetValue(jumpCountVar.Value() + 1);
    controller->Jump(jumpForce);
    OnStartJump.Raise();
}

void CharacterJumpKVT::SetMaxJump(int count) {
    maxJumpCount = count;
    OnUpdateMaxJumpCount.Raise(count);
}

void CharacterGlideKVT::Describe(Fields<CharacterGlideKVT>& fields) {
    fields.Include<CharacterAbilityKVT>()
        .Add("maxTime", &CharacterGlideKVT::maxTime)
        .Add("glideGravity", &CharacterGlideKVT::glideGravity);
}

void CharacterGlideKVT::Init() { jumpAction = InputAction::Find("Jump"); }

void CharacterGlideKVT::Process() {
    if (controller->IsGrounded) {
        timeGlide = 0;
        IsGliding = false;
        return;
    }
    // Downward is negative: at -5 the fall is faster than a `glideGravity` of -2 and the glide
    // holds, at -1.5 it does not.
    IsGliding = timeGlide < maxTime && jumpAction->IsHeld() && controller->Velocity().y < glideGravity;
    // The glide begins where the fall reaches its speed and ends where its time runs out, wherever in the frame.
    if (IsGliding) timeGlide += controller->CapFall(glideGravity, maxTime - timeGlide);
    OnUpdateGlideTime.Raise(timeGlide, maxTime);
}

// With 0.5 of 2 seconds used this is 0.75. The test also keeps a `maxTime` of 0 from being divided
// by.
float CharacterGlideKVT::GlidingFill() const { return timeGlide < maxTime ? (maxTime - timeGlide) / maxTime : 0; }

void CharacterFlyKVT::Describe(Fields<CharacterFlyKVT>& fields) {
    fields.Include<CharacterAbilityKVT>()
        .Add("lerpSpeed", &CharacterFlyKVT::lerpSpeed)
        .Add("velocity", &CharacterFlyKVT::velocity);
}

void CharacterFlyKVT::Init() {
    downAction = InputAction::Find("Down");
    upAction = InputAction::Find("Up");
}

void CharacterFlyKVT::OnUpdate() {
    if (!Input::IsHeld(Key::V)) return;
    if (Input::IsHeld(Key::Digit1)) IsFlying = true;
    // Tested last, so 2 wins if both digits are held.
    if (Input::IsHeld(Key::Digit2)) IsFlying = false;
}

void CharacterFlyKVT::Process() {
    // Written before the early return, so that gravity comes back when flight ends.
    controller->disableGravity = IsFlying;
    // Eases towards the target set in the previous call. With a share of 0.1 a climb to 6 goes
    // 0.6, 1.14 and so on; once both keys are released it fades to a hover.
    flyVelocity = Lerp(flyVelocity, targetFlyVelocity, Clamp01(lerpSpeed * Time::Delta()));
    targetFlyVelocity = 0;
    if (!IsFlying) return;

    if (upAction->IsHeld()) {
        targetFlyVelocity = velocity;
    } else if (downAction->IsHeld()) {
        targetFlyVelocity = -velocity;
    }
    controller->SetFallVelocity(flyVelocity);
}

void CharacterClimbLadderKVT::Describe(Fields<CharacterClimbLadderKVT>& fields) {
    fields.Include<CharacterAbilityKVT>().Require<LadderCheckKVT>().Add("climbSpeed",
                                                                        &CharacterClimbLadderKVT::climbSpeed);
}

void CharacterClimbLadderKVT::Init() { ladderCheck = GetComponent<LadderCheckKVT>(); }

bool CharacterClimbLadderKVT::IsLock() const { return ladderCheck->IsClimbingLadder; }

void CharacterClimbLadderKVT::Process() {
    // By default, half a push forward climbs at 2.5 and a pull back descends. A centred stick
    // holds the height, because the fall velocity is overwritten with 0.
    if (ladderCheck->IsClimbingLadder) controller->SetFallVelocity(controller->MoveInput.y * climbSpeed);
}

void CharacterForceKVT::Describe(Fields<CharacterForceKVT>& fields) {
    fields.Include<CharacterAbilityKVT>().Require<CharacterControllerTriggerKVT>();
}

void CharacterForceKVT::Init() { trigger = GetComponent<CharacterControllerTriggerKVT>(); }

void CharacterForceKVT::Process() {
    needDisableGravity = false;
    Vec3 sum{0};
    const auto add = [&](Ref<EnvironmentForceKVT> area) {
        // Null when the collider's object has no such component.
        if (!area) return;
        sum += area->GetForce(Position());
        if (area->disableGravity) needDisableGravity = true;
    };

    const Ref<Collider> ground = controller->StandingGroundCollider;
    // Underfoot only a `ForceGroundKVT` pushes; among the touched colliders below, every kind of
    // area does.
    if (ground && controller->nearGround()) add(ground->GetComponent<ForceGroundKVT>());
    for (const Ref<Collider>& collider : trigger->stayingColliders) {
        if (collider) add(collider->GetComponent<EnvironmentForceKVT>());
    }

    // Replaced, not added to: with no area left the force is zero.
    controller->constForce = sum;
    if (needDisableGravity) controller->SetFallVelocity(0);
}

}  // namespace SimpleCharacter
