#pragma once

#include "controller/CastExtensionKVT.h"
#include "engine/scene/Component.h"

namespace SimpleCharacter {

class SimpleCharacterControllerKVT;

/// Feels for a ladder in front of the character's body. Whatever is on the ray's layers is one.
class LadderCheckKVT : public engine::Component {
public:
    /// Before the controller, whose abilities read it.
    static constexpr int UpdateOrder = -10;

    static void Describe(engine::Fields<LadderCheckKVT>& fields);

    void OnStart() override;
    void OnUpdate() override;
    void OnDrawGizmos() override;

    engine::Vec3 ladderNormal{0};  ///< Out of the ladder that was last found.
    bool IsClimbingLadder = false;

private:
    CastConfig config;
    engine::Ref<engine::SceneObject> graphic;
    engine::Ref<SimpleCharacterControllerKVT> controller;
};

}  // namespace SimpleCharacter
