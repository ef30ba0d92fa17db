#pragma once

#include "controller/CharacterAbilityKVT.h"
#include "foundation/core/ValueTypes.h"

namespace engine {
class InputAction;
}

/// The "Gravity" group, which shapes the vertical motion after the controller has applied gravity.
namespace SimpleCharacter {

class CharacterControllerTriggerKVT;
class LadderCheckKVT;

/// Jumps on the action "Jump". The ground, a ladder and flying give back all its jumps.
class CharacterJumpKVT : public CharacterAbilityKVT {
public:
    static void Describe(engine::Fields<CharacterJumpKVT>& fields);

    std::string_view GroupID() const override { return AbilityGroupNameKVT::Gravity; }
    bool IsLock() const override { return false; }
    void Process() override;

    /// Does nothing with no jump left, without gravity, or while the controller is not activated.
    void Jump();
    void SetMaxJump(int count);

    static inline engine::Event<int> OnUpdateMaxJumpCount;
    static inline engine::Event<int, int> OnUpdateJumpCount;  ///< Jumps made and allowed, changed or not.
    engine::Event<> OnStartJump;

private:
    void Init() override;
    bool IsOnLadder() const;

    int maxJumpCount = 1;
    float jumpForce = 10;
    float ladderForce = 5;  ///< Of the push away from a ladder, and upward.
    engine::Ref<LadderCheckKVT> ladderCheck;
    NQExtension::EventVariableWXNKVT<int> jumpCountVar;
    engine::Ref<engine::InputAction> jumpAction;
};

/// Slows a fall while "Jump" is held, for a limited time between landings.
class CharacterGlideKVT : public CharacterAbilityKVT {
public:
    static void Describe(engine::Fields<CharacterGlideKVT>& fields);

    std::string_view GroupID() const override { return AbilityGroupNameKVT::Gravity; }
    bool IsLock() const override { return IsGliding; }
    void Process() override;

    /// The share of its time that is left.
    float GlidingFill() const;

    bool IsGliding = false;
    static inline engine::Event<float, float> OnUpdateGlideTime;  ///< Seconds used and allowed, while in the air.

private:
    void Init() override;

    float maxTime = 2;
    float glideGravity = -2;  ///< The vertical velocity of a glide.
    float timeGlide = 0;
    engine::Ref<engine::InputAction> jumpAction;
};

/// Turns gravity off, and climbs and dives on the actions "Up" and "Down". For testing, V with 1 starts it and V
/// with 2 ends it.
class CharacterFlyKVT : public CharacterAbilityKVT {
public:
    static void Describe(engine::Fields<CharacterFlyKVT>& fields);

    std::string_view GroupID() const override { return AbilityGroupNameKVT::Gravity; }
    bool IsLock() const override { return IsFlying; }
    void Process() override;

    void OnUpdate() override;

    bool IsFlying = false;

private:
    void Init() override;

    float lerpSpeed = 8;
    float velocity = 6;
    float flyVelocity = 0;
    float targetFlyVelocity = 0;
    engine::Ref<engine::InputAction> downAction;
    engine::Ref<engine::InputAction> upAction;
};

/// At a ladder, the stick's forward axis climbs.
class CharacterClimbLadderKVT : public CharacterAbilityKVT {
public:
    static void Describe(engine::Fields<CharacterClimbLadderKVT>& fields);

    std::string_view GroupID() const override { return AbilityGroupNameKVT::Gravity; }
    bool IsLock() const override;
    void Process() override;

private:
    void Init() override;

    float climbSpeed = 5;
    engine::Ref<LadderCheckKVT> ladderCheck;
};

/// Adds up the force areas under and around the character as the controller's `constForce`.
class CharacterForceKVT : public CharacterAbilityKVT {
public:
    static void Describe(engine::Fields<CharacterForceKVT>& fields);

    std::string_view GroupID() const override { return AbilityGroupNameKVT::Gravity; }
    bool IsLock() const override { return needDisableGravity; }
    void Process() override;

private:
    void Init() override;

    engine::Ref<CharacterControllerTriggerKVT> trigger;
    bool needDisableGravity = false;
};

}  // namespace SimpleCharacter
