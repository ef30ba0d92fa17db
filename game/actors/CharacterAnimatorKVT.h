#pragma once

#include <string_view>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace NQExtension {
class AnimationEventTriggerKVT;
}

/// The values of these enums are those of the animator graph's numbers.
enum class AnimationState { Locomotion, Falling, ClimbLadder, Dead, Sleeping, Dance };
enum class ActionType { Attack, Mine, Open, Item };
enum class CarryType { None, HeadCarry };
enum class LandingType { Normal, Hard };
enum class VehicleType { Foot, Jetpack, Crouch };
enum class AttackType { Push, KnockUp };

/// The one way in which the game drives a character's animator.
class CharacterAnimatorKVT : public Component {
public:
    static void Describe(Fields<CharacterAnimatorKVT>& fields);

    void ToggleAnimator(bool on);
    void SetUnscale(bool realTime);
    /// The speed of playback.
    void SetSpeed(float speed);
    /// From 0 for standing to 1 for running; it is reached smoothly.
    void SetMoveSpeed(float speed) { targetMoveVect = speed; }
    void SetTargetSpeed(float speed) { targetMoveVect = speed; }

    /// Switches if the state is another, or a refresh was asked for.
    void ChangeState(AnimationState state);
    /// An action that is running plays on, and the state follows it.
    void SwitchState(AnimationState state);
    void SetState(AnimationState state);
    void RefreshState() { refreshState = true; }
    void ChangeVehicle(VehicleType type);
    void ChangeCarryType(CarryType type);
    void Landing(LandingType type);
    void Jump();
    void Climb() { SetTrigger("Climb"); }

    /// Plays an action unless one is running. `callback` runs at each "Action" event of its clip, and `finish` a
    /// moment after the first. `onStart` is never run.
    void Action(ActionType type, Callback<> onStart, Callback<> callback, Callback<> finish);
    void CancelAction();

    void OnCreate() override;
    void OnEnable() override { IsDoingAction = false; }
    void OnUpdate() override;

    AnimationState CurrentState = AnimationState::Locomotion;
    CarryType CarryingType = CarryType::None;
    bool IsDoingAction = false;
    bool IsInActionAnimation = false;
    bool enableAnimator = true;

private:
    static constexpr float changeMoveSpeed = 5;

    /// In place of any trigger that is still waiting.
    void SetTrigger(std::string_view trigger);
    Routine IEAction(Callback<> finish);

    std::vector<float> actionTime{0.05f, 0.15f, 0.05f, 0.05f};  ///< Seconds that each action lasts after its hit.
    Ref<Animator> animator;
    Ref<AnimationEventTriggerKVT> eventTrigger;
    float moveVect = 0;
    float targetMoveVect = 0;
    bool refreshState = false;
    bool waitAction = false;
    Callback<> OnActionTriggered;
    ActionType actioningType = ActionType::Attack;
};

/// For trying a model out: the O key makes it run.
class ControllAnimatorKVT : public Component {
public:
    static void Describe(Fields<ControllAnimatorKVT>& fields);
    void OnUpdate() override;

private:
    Ref<CharacterAnimatorKVT> animator;
};
