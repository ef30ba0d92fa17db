#pragma once

#include <vector>

#include "controller/CharacterContacts.h"
#include "engine/scene/Component.h"

namespace NQExtension::inline Animation {
class SpringAnimationKVT;
}

namespace SimpleCharacter {

/// Carries a character that is inside its trigger, as a child of its object, which must not be scaled. Destroyed or
/// deactivated, it lets go of whoever it carries, where they stand.
class MovingZonePKVT : public engine::Component, public ICharacterEnterTriggerKVT, public ICharacterExitTriggerKVT {
public:
    void OnCharacterEnter(engine::CapsuleMover& character) override;
    void OnCharacterExit(engine::CapsuleMover& character) override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> riders;
};

/// A pad that launches a character that walks or falls onto it, once, with its force.
class Spring : public engine::Component, public IGroundKVT {
public:
    static void Describe(engine::Fields<Spring>& fields);

    void OnStart() override;
    void OnCharacterLanded(SimpleCharacterControllerKVT& player) override { Launch(player); }
    void OnCharacterStanding(SimpleCharacterControllerKVT& player) override { Launch(player); }
    bool IsSkipCharacterLanded(SimpleCharacterControllerKVT&) override { return true; }

private:
    void Launch(SimpleCharacterControllerKVT& player);

    float force = 10;
    engine::Ref<NQExtension::SpringAnimationKVT> anim;
};

}  // namespace SimpleCharacter
