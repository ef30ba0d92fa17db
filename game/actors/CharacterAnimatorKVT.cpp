/*
 * Turns the game's requests into numbers and triggers of the animator graph. States, carrying and
 * vehicles set an integer and then fire a trigger, while the move speed is eased a little at each
 * update. An action holds back the "ChangeState" trigger through IsDoingAction until its clip has
 * sent the "Action" event and a short tail has passed; the state asked for meanwhile is kept in
 * CurrentState and entered then. OnCreate must have run before most calls, as it finds the
 * animator.
 */
#include "game/actors/CharacterAnimatorKVT.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "foundation/animation/AnimationEventTriggerKVT.h"

namespace {
const Register<CharacterAnimatorKVT, ControllAnimatorKVT> classes;
}

void CharacterAnimatorKVT::Describe(Fields<CharacterAnimatorKVT>& fields) {
    fields.Require<Animator>().Require<AnimationEventTriggerKVT>();
    fields.Add("actionTime", &CharacterAnimatorKVT::actionTime);
    fields.Add("enableAnimator", &CharacterAnimatorKVT::enableAnimator);
}

void CharacterAnimatorKVT::OnCreate() {
    animator = GetComponent<Animator>();
    eventTrigger = GetComponent<AnimationEventTriggerKVT>();
    animator->SetEnabled(enableAnimator);
    animator->cullsPose = true;
    // The flag that IEAction waits for is cleared after the callback, so the blow lands before the
    // action can finish.
    const auto onHit = [this] {
        OnActionTriggered();
        waitAction = false;
    };
    eventTrigger->RegisterEvent("Action", {this, onHit});
    eventTrigger->RegisterEvent("StartAction", {this, [] {}});
}

void CharacterAnimatorKVT::OnUpdate() {
    // Covers a share of the remaining gap, and the clamp keeps it from overshooting. With a share
    // of 0.1, a gap of 1 shrinks to 0.9 and then 0.81.
    moveVect = Lerp(moveVect, targetMoveVect, Clamp01(changeMoveSpeed * Time::FixedStep));
    // The easing alone would only come ever nearer to the target, so the last thousandth is
    // skipped.
    if (std::abs(moveVect - targetMoveVect) < 1e-3f) moveVect = targetMoveVect;
    animator->SetFloat("MoveSpeed", moveVect);
}

void CharacterAnimatorKVT::ToggleAnimator(bool on) {
    // May be called before OnCreate, which then applies the remembered flag.
    if (animator) animator->SetEnabled(on);
    enableAnimator = on;
}

void CharacterAnimatorKVT::SetUnscale(bool realTime) { animator->realTime = realTime; }
void CharacterAnimatorKVT::SetSpeed(float speed) { animator->speed = speed; }

void CharacterAnimatorKVT::ChangeState(AnimationState state) {
    // The exchange stands first so that it runs in every case: a request for a refresh is used up
    // by the next call, even if the state differs anyway.
    if (std::exchange(refreshState, false) || state != CurrentState) SwitchState(state);
}

void CharacterAnimatorKVT::SwitchState(AnimationState state) {
    SetState(state);
    // During an action only the number changes. IEAction calls this again at its end and fires the
    // trigger that was held back.
    if (!IsDoingAction) SetTrigger("ChangeState");
}

void CharacterAnimatorKVT::SetState(AnimationState state) {
    CurrentState = state;
    animator->SetInteger("State", static_cast<int>(state));
    if (state == AnimationState::Dead) animator->SetInteger("DieType", Random::Range(0, 2));
}

void CharacterAnimatorKVT::ChangeVehicle(VehicleType type) {
    animator->SetInteger("VehicleType", static_cast<int>(type));
    SwitchState(CurrentState);
}

void CharacterAnimatorKVT::ChangeCarryType(CarryType type) {
    // The exchange stores the new type and returns the old one, so repeating the same type does
    // not restart the state.
    if (std::exchange(CarryingType, type) == type) return;
    animator->SetInteger("CarryType", static_cast<int>(type));
    SwitchState(CurrentState);
}

void CharacterAnimatorKVT::SetTrigger(std::string_view trigger) {
    // A trigger waits until the graph uses it, so one left over from before could fire later and
    // undo the newest request.
    for (const std::string_view other : {"Landing", "ChangeState", "Jump", "Climb", "Action"})
        animator->ResetTrigger(other);
    animator->SetTrigger(trigger);
}

void CharacterAnimatorKVT::Landing(LandingType type) {
    if (IsDoingAction || CarryingType != CarryType::None) return;
    // SetState, not SwitchState, because "Landing" is the trigger that should fire here.
    SetState(AnimationState::Locomotion);
    animator->SetInteger("LandingType", static_cast<int>(type));
    SetTrigger("Landing");
}

void CharacterAnimatorKVT::Jump() {
    if (IsDoingAction) return;
    SetState(AnimationState::Falling);
    SetTrigger("Jump");
}

void CharacterAnimatorKVT::Action(ActionType type, Callback<> /*onStart*/, Callback<> callback, Callback<> finish) {
    if (IsDoingAction) return;
    OnActionTriggered = std::move(callback);
    actioningType = type;
    // Set before the routine starts, since the routine waits for onHit to clear it.
    waitAction = true;
    animator->SetInteger("ActionType", static_cast<int>(type));
    SetTrigger("Action");
    StartRoutine(IEAction(std::move(finish)));
}

Routine CharacterAnimatorKVT::IEAction(Callback<> finish) {
    IsDoingAction = true;
    // Worked out before the wait, so a later change of speed does not alter it. Mine is entry 1,
    // 0.15 seconds, and at speed 2 the tail is 0.075. A list from content that is too short for
    // the type makes at() throw.
    const float tail = actionTime.at(static_cast<int>(actioningType)) / animator->speed;
    co_await Until([this] { return !waitAction; });
    co_await Seconds(tail);
    // Must come before SwitchState, which fires no trigger while an action runs. As finish comes
    // last, it may start the next action.
    IsDoingAction = false;
    SwitchState(CurrentState);
    finish();
}

void CharacterAnimatorKVT::CancelAction() {
    // The stopped routine can no longer clear IsDoingAction, so that is done here, and its finish
    // is never called. The refresh lets the next ChangeState fire even for the state the character
    // is already in.
    StopAllRoutines();
    OnActionTriggered = {};
    IsInActionAnimation = IsDoingAction = false;
    RefreshState();
}

void ControllAnimatorKVT::Describe(Fields<ControllAnimatorKVT>& fields) {
    fields.Add("animator", &ControllAnimatorKVT::animator);
}

void ControllAnimatorKVT::OnUpdate() {
    if (Input::WasPressed(Key::O)) animator->SetTargetSpeed(1);
}
