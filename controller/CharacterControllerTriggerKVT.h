#pragma once

#include <vector>

#include "controller/CharacterContacts.h"
#include "engine/scene/Component.h"

namespace SimpleCharacter {

/// An exit that is due once the object is no longer touched.
struct CharacterTriggerData {
    engine::Ref<ICharacterExitTriggerKVT> Trigger;
    int ID = 0;
    engine::Ref<engine::SceneObject> AttachMain;
};

/// Tells the objects that the character touches, once a frame after movement. It feels with a capsule whose lower
/// end is centred on the mover's middle, so a trigger must reach well above the ground.
/// While the mover is disabled, touches are noted without stay or enter; exits still run.
class CharacterControllerTriggerKVT : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterControllerTriggerKVT>& fields);

    void OnCreate() override;
    void OnLateUpdate() override;

    /// What the last check found. Some may have been destroyed since.
    std::vector<engine::Ref<engine::Collider>> stayingColliders;

private:
    void Touch(engine::SceneObject& object);

    engine::LayerMask layer;
    engine::Ref<engine::CapsuleMover> character;
    std::vector<int> stayingIds;
    std::vector<CharacterTriggerData> stayingExits;
    std::vector<int> nextIds;  ///< These two are filled by the running check.
    std::vector<CharacterTriggerData> nextExits;
};

}  // namespace SimpleCharacter
