/*
 * Drives an animator's graph through named numbers and triggers. Callers ask for a state or a
 * one-off move; `CurrentState` remembers the last state so that repeated requests do not restart
 * it. The strafe values ease towards their target separately, every frame.
 */
#include "controller/demo/DemoCharacterAnimatorKVT.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

using namespace engine;

namespace SimpleCharacter::Demo {
namespace {

const Register<DemoCharacterAnimatorKVT> classes;

constexpr float StrafeEaseRate = 5;

}  // namespace

void DemoCharacterAnimatorKVT::Describe(Fields<DemoCharacterAnimatorKVT>& fields) { fields.Require<Animator>(); }

void DemoCharacterAnimatorKVT::ChangeState(DemoAnimationState state) {
    // The exchange comes first so that a pending refresh is spent even when the state differs as
    // well.
    if (std::exchange(refreshState, false) || state != CurrentState) SwitchState(state);
}

void DemoCharacterAnimatorKVT::SwitchState(DemoAnimationState state) {
    SetState(state);
    // During an action the state is recorded but not triggered, so asking for the same state
    // afterwards sends nothing unless `RefreshState` was called.
    if (!IsDoingAction) SetTrigger("ChangeState");
}

void DemoCharacterAnimatorKVT::Jump() {
    if (IsDoingAction) return;
    SetState(DemoAnimationState::Falling);
    SetTrigger("Jump");
}

void DemoCharacterAnimatorKVT::Landing(LandingType type) {
    if (IsDoingAction) return;
    SetState(DemoAnimationState::Locomotion);
    animator->SetInteger("LandingType", static_cast<int>(type));
    SetTrigger("Landing");
}

void DemoCharacterAnimatorKVT::Climb() { SetTrigger("Climb"); }

void DemoCharacterAnimatorKVT::SetUnscale(bool unscaled) { animator->realTime = unscaled; }

void DemoCharacterAnimatorKVT::SetSpeed(float speed) { animator->speed = speed; }

void DemoCharacterAnimatorKVT::OnCreate() { animator = GetComponent<Animator>(); }

void DemoCharacterAnimatorKVT::OnUpdate() {
    // At 60 frames a second this closes about 8% of the gap each frame. The clamp prevents
    // overshooting in frames longer than 0.2 seconds.
    strafe = Lerp(strafe, targetStrafe, Clamp01(StrafeEaseRate * Time::Delta()));
    animator->SetFloat("MoveX", strafe.x);
    animator->SetFloat("MoveY", strafe.y);
}

void DemoCharacterAnimatorKVT::SetState(DemoAnimationState state) {
    CurrentState = state;
    animator->SetInteger("State", static_cast<int>(state));
}

void DemoCharacterAnimatorKVT::SetTrigger(std::string_view trigger) {
    // Clears triggers not yet taken, so that an old request cannot fire after a newer one. The
    // graph must declare all four names, as the animator throws for one it lacks.
    for (const char* other : {"Landing", "ChangeState", "Jump", "Climb"}) animator->ResetTrigger(other);
    animator->SetTrigger(trigger);
}

}  // namespace SimpleCharacter::Demo
