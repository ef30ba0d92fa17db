#pragma once

#include "engine/scene/Component.h"

namespace SimpleCharacter {
class CharacterRotatorKVT;
class LadderCheckKVT;
class SimpleCharacterControllerKVT;
}  // namespace SimpleCharacter

namespace SimpleCharacter::Demo {

/// Shows how a character's body turns to a ladder or the way it walks. For testing, F with 1, 2 or 3 sets the time
/// scale to 0.1, 1 or 5.
class DemoGraphicRotatorKVT : public engine::Component {
public:
    static void Describe(engine::Fields<DemoGraphicRotatorKVT>& fields);

    void OnUpdate() override;

private:
    engine::Ref<SimpleCharacterControllerKVT> controller;
    engine::Ref<CharacterRotatorKVT> rotator;
    engine::Ref<LadderCheckKVT> ladderCheck;
};

}  // namespace SimpleCharacter::Demo
