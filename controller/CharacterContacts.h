#pragma once

namespace engine {
class CapsuleMover;
}

/// How the world learns of the character. A handler is a component on the very object that has the collider.
namespace SimpleCharacter {

class SimpleCharacterControllerKVT;

class ICharacterEnterTriggerKVT {
public:
    virtual ~ICharacterEnterTriggerKVT() = default;

    /// In the first frame of a touch, after that frame's `OnCharacterStay`.
    virtual void OnCharacterEnter(engine::CapsuleMover& character) = 0;
};

class ICharacterStayTriggerKVT {
public:
    virtual ~ICharacterStayTriggerKVT() = default;

    /// In every frame of a touch.
    virtual void OnCharacterStay(engine::CapsuleMover& character) = 0;
};

class ICharacterExitTriggerKVT {
public:
    virtual ~ICharacterExitTriggerKVT() = default;

    /// In the first frame without a touch, after all of that frame's stays and enters.
    virtual void OnCharacterExit(engine::CapsuleMover& character) = 0;
};

/// Something to stand on.
class IGroundKVT {
public:
    virtual ~IGroundKVT() = default;

    virtual void OnCharacterLanded(SimpleCharacterControllerKVT& player) = 0;
    /// In every frame in which the ground probe reaches it, also on the way up.
    virtual void OnCharacterStanding(SimpleCharacterControllerKVT& player) = 0;
    /// True keeps the controller from raising `OnEnterGround`.
    virtual bool IsSkipCharacterLanded(SimpleCharacterControllerKVT& player) = 0;
};

}  // namespace SimpleCharacter
