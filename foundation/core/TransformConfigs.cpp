/*
 * Holds a local pose that can be read from an object, set on one at once or approached by tweens.
 * TweenTo is the gradual counterpart of PasteValueTo. Its three tweens share one id per owner,
 * which is how a later call finds and replaces them.
 */
#include "foundation/core/TransformConfigs.h"

namespace NQExtension {

using namespace engine;

void TransformConfigs::Describe(Fields<TransformConfigs>& fields) {
    fields.Add("Position", &TransformConfigs::Position)
        .Add("Angle", &TransformConfigs::Angle)
        .Add("Scale", &TransformConfigs::Scale);
}

void TransformConfigs::PasteValueTo(Ref<SceneObject> transform) const {
    transform->SetLocalPosition(Position);
    transform->SetLocalEulerAngles(Angle);
    transform->SetLocalScale(Scale);
}

// The braces fill the fields in declaration order. All three have the same type, so reordering
// them in the struct would swap values without an error.
void TransformConfigs::CopyValueFrom(Ref<SceneObject> transform) {
    *this = {transform->LocalPosition(), transform->LocalEulerAngles(), transform->LocalScale()};
}

std::string TransformConfigs::TweenId(const Owner& owner) { return "toggle_" + std::to_string(owner->InstanceId()); }

Tween TransformConfigs::TweenTo(const Owner& owner, Ref<SceneObject> target, float seconds, Ease ease) const {
    const std::string id = TweenId(owner);
    // This must come before the new tweens take the id, or it would stop them too. The id comes
    // from the owner, not the target, so one owner animates one target at a time.
    tween::Kill(id);
    // The move comes last, so that the whole pose is reached when it completes.
    tween::LocalRotate(owner, target, Angle, seconds).SetEase(ease).SetId(id);
    tween::Scale(owner, target, Scale, seconds).SetEase(ease).SetId(id);
    return tween::LocalMove(owner, target, Position, seconds).SetEase(ease).SetId(id);
}

void TweenConfigs::Describe(Fields<TweenConfigs>& fields) {
    fields.Add("Ease", &TweenConfigs::Ease)
        .Add("TimeDelay", &TweenConfigs::TimeDelay)
        .Add("TimeDo", &TweenConfigs::TimeDo)
        .Add("SpeedBase", &TweenConfigs::SpeedBase)
        .Add("DisableDoPosition", &TweenConfigs::DisableDoPosition)
        .Add("DisableDoRotate", &TweenConfigs::DisableDoRotate)
        .Add("DisableDoScale", &TweenConfigs::DisableDoScale);
}

}  // namespace NQExtension
