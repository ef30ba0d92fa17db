/*
 * Eases the object towards a target rotation in each late update, unless a timed turn is running.
 */
#include "controller/CharacterRotatorKVT.h"

#include "engine/core/Time.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<CharacterRotatorKVT> classes;
}

void CharacterRotatorKVT::Describe(Fields<CharacterRotatorKVT>& fields) {
    fields.Add("rotationSpeed", &CharacterRotatorKVT::rotationSpeed);
}

void CharacterRotatorKVT::SetRotation(Quat rotation) {
    targetRotation = rotation;
    Object().SetRotation(rotation);
}

void CharacterRotatorKVT::RotateTo(Quat rotation, float time) {
    // The target is set as well, so that the smoothing stays there once the turn has ended.
    targetRotation = rotation;
    rotateTween.Kill();
    isDoingTween = true;
    rotateTween = tween::Rotate(this, Object(), ToEuler(rotation), time).OnComplete([this] { isDoingTween = false; });
}

void CharacterRotatorKVT::OnLateUpdate() {
    if (isDoingTween) return;
    // Covers a share of the remaining turn: at 60 frames a second, 15 / 60 = 0.25 of it. The clamp
    // keeps a frame longer than 1/15 s from overshooting.
    Object().SetRotation(Lerp(Object().Rotation(), targetRotation, Clamp01(rotationSpeed * Time::Delta())));
}

}  // namespace SimpleCharacter
