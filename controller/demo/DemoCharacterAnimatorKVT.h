#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace SimpleCharacter::Demo {

enum class DemoAnimationState { Locomotion, Falling, ClimbLadder, Dead };
enum class LandingType { Normal, Hard };

/// Writes the parameters of the animator on its object: the numbers "MoveX", "MoveY", "State" and "LandingType",
/// and the triggers "ChangeState", "Jump", "Landing" and "Climb", of which only the latest stays set.
class DemoCharacterAnimatorKVT : public engine::Component {
public:
    static void Describe(engine::Fields<DemoCharacterAnimatorKVT>& fields);

    /// Switches only to another state, or after `RefreshState`.
    void ChangeState(DemoAnimationState state);
    void SwitchState(DemoAnimationState state);
    void RefreshState() { refreshState = true; }
    void Jump();
    void Landing(LandingType type);
    void Climb();
    void SetUnscale(bool unscaled);
    void SetSpeed(float speed);

    void OnCreate() override;
    void OnEnable() override { IsDoingAction = false; }
    void OnUpdate() override;

    engine::Vec2 targetStrafe{0};
    DemoAnimationState CurrentState = DemoAnimationState::Locomotion;
    bool IsDoingAction = false;  ///< Keeps changes of state, jumps and landings from interrupting.
    bool IsCollecting = false;

private:
    void SetState(DemoAnimationState state);
    void SetTrigger(std::string_view trigger);

    engine::Ref<engine::Animator> animator;
    engine::Vec2 strafe{0};
    bool refreshState = false;
};

}  // namespace SimpleCharacter::Demo
