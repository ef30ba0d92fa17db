#pragma once

#include "controller/CharacterContacts.h"
#include "engine/scene/Component.h"

namespace SimpleCharacter {

class CharacterMove2DKVT;
class TPSCameraTargetKVT;

/// A stretch that is played from the side, on the upright plane through its object. Its forward faces the viewer.
class Zone2DKVT : public engine::Component {
public:
    static void Describe(engine::Fields<Zone2DKVT>& fields);

    void Enter(CharacterMove2DKVT& mover);

private:
    engine::Ref<engine::SceneObject> lookDir;  ///< The view is locked to its rotation.
    float cameraDistance = 0;
};

/// Holds a character in a zone for as long as it is inside.
class EnterZone2DTriggerKVT : public engine::Component,
                              public ICharacterEnterTriggerKVT,
                              public ICharacterExitTriggerKVT {
public:
    static void Describe(engine::Fields<EnterZone2DTriggerKVT>& fields);

    void OnCharacterEnter(engine::CapsuleMover& character) override;
    void OnCharacterExit(engine::CapsuleMover& character) override;

private:
    engine::Ref<Zone2DKVT> zone;
};

/// Releases a character from its zone.
class ExitZone2DTriggerKVT : public engine::Component, public ICharacterEnterTriggerKVT {
public:
    void OnCharacterEnter(engine::CapsuleMover& character) override;
};

/// Locks the view while the character is in a zone.
class LockView2D : public engine::Component {
public:
    static void Describe(engine::Fields<LockView2D>& fields);

    void OnUpdate() override;

private:
    engine::Ref<CharacterMove2DKVT> move2DAbility;
    engine::Ref<TPSCameraTargetKVT> cameraTarget;
};

}  // namespace SimpleCharacter
