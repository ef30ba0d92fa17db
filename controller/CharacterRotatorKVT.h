#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace SimpleCharacter {

/// Turns a character's body smoothly to a rotation in the world.
class CharacterRotatorKVT : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterRotatorKVT>& fields);

    void SetTargetRotation(engine::Quat rotation) { targetRotation = rotation; }
    /// At once.
    void SetRotation(engine::Quat rotation);
    /// In that much game time, during which the smoothing rests.
    void RotateTo(engine::Quat rotation, float time);

    void OnLateUpdate() override;

    engine::Quat targetRotation;

private:
    float rotationSpeed = 15;
    bool isDoingTween = false;
    engine::Tween rotateTween;
};

}  // namespace SimpleCharacter
