/*
 * Declares the link between a character's movement and its animator. It holds references to both
 * sides and keeps no animation state of its own, so each update works from the controller's
 * present values.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace SimpleCharacter {
class CharacterClimbKVT;
class CharacterJumpKVT;
class LadderCheckKVT;
class SimpleCharacterControllerKVT;
}  // namespace SimpleCharacter

namespace SimpleCharacter::Demo {

class DemoCharacterAnimatorKVT;

/// Shows how a character's animation follows its controller.
class DemoAnimatorControllerKVT : public engine::Component {
public:
    static void Describe(engine::Fields<DemoAnimatorControllerKVT>& fields);

    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateState();
    void Land(const engine::CastHit& ground, float velocity);

    engine::Ref<DemoCharacterAnimatorKVT> animator;
    engine::Ref<SimpleCharacterControllerKVT> controller;
    engine::Ref<LadderCheckKVT> ladderCheck;
    engine::Ref<CharacterJumpKVT> jumpAbility;
    engine::Ref<CharacterClimbKVT> climbAbility;
    // Compared with the signed velocity at touchdown. Keep it below `landNormalVelocity`, or
    // normal landings can no longer occur.
    float landHardVelocity = -18;
    float landNormalVelocity = -8;
};

}  // namespace SimpleCharacter::Demo
