/*
 * Runs endless tweens on an object's transform or rectangle. The four looping components start
 * their tween in Play, keep its handle, and in Stop kill it and return the object to a rest pose.
 * For the clockwise and scale loops that pose comes from described fields, and for the spin and
 * the shake it is recorded in OnCreate. The background loop has no Play or Stop: it starts once in
 * OnStart and keeps no handle.
 */
#include "foundation/animation/TransformLoops.h"

#include "engine/ui/RectTransform.h"
#include "foundation/core/TransformExtensionKVT.h"

namespace NQExtension::inline Animation {

using namespace engine;

const Register<ClockWiseAnimationKVT, ScaleAnimKVT, SpinningAnimKVT, ShakingAnimKVT, BGLoopKVT> classes;

void ClockWiseAnimationKVT::Describe(Fields<ClockWiseAnimationKVT>& fields) {
    fields.Include<LoopingAnimKVT>()
        .Add("timeDo", &ClockWiseAnimationKVT::timeDo)
        .Add("reverse", &ClockWiseAnimationKVT::reverse)
        .Add("startAngle", &ClockWiseAnimationKVT::startAngle)
        .Add("endAngle", &ClockWiseAnimationKVT::endAngle)
        .Add("ease", &ClockWiseAnimationKVT::ease)
        .Add("rootAngle", &ClockWiseAnimationKVT::rootAngle);
}

void ClockWiseAnimationKVT::Play() {
    // With the default angles it swings from -15 to 15 about Z, and from 15 to -15 when reversed.
    const Vec3 from = reverse ? endAngle : startAngle;
    const Vec3 to = reverse ? startAngle : endAngle;
    currentSeq.Kill();
    // The first leg leaves from wherever the object stands, so it is put at `from` beforehand. The
    // second leg ends there too, which lets the loop repeat without a jump. A cycle lasts twice
    // `timeDo`, 1 second by default.
    Object().SetLocalEulerAngles(from);
    currentSeq = Sequence(this)
                     .Append(tween::LocalRotate(this, Object(), to, timeDo).SetEase(ease))
                     .Append(tween::LocalRotate(this, Object(), from, timeDo).SetEase(ease))
                     .SetLoops(-1)
                     .SetRealTime();
}

void ClockWiseAnimationKVT::Stop() {
    currentSeq.Kill();
    TransformExtensionKVT::SetLocalEulerAngleZ(Object(), rootAngle);
}

void ScaleAnimKVT::Describe(Fields<ScaleAnimKVT>& fields) {
    fields.Include<LoopingAnimKVT>()
        .Add("originalScale", &ScaleAnimKVT::originalScale)
        .Add("targetScale", &ScaleAnimKVT::targetScale)
        .Add("time", &ScaleAnimKVT::time)
        .Add("time2", &ScaleAnimKVT::time2);
}

void ScaleAnimKVT::Play() {
    // Stop also resets the scale, so a replay in mid-pulse starts from `originalScale` and not
    // from a half-shrunk object.
    Stop();
    seq = Sequence(this)
              .Append(tween::Scale(this, Object(), targetScale, time).SetEase(Ease::InOutSine))
              .Append(tween::Scale(this, Object(), originalScale, time2).SetEase(Ease::InOutSine))
              .SetLoops(-1)
              .SetRealTime();
}

void ScaleAnimKVT::Stop() {
    seq.Kill();
    Object().SetLocalScale(originalScale);
}

void SpinningAnimKVT::Describe(Fields<SpinningAnimKVT>& fields) {
    fields.Include<LoopingAnimKVT>()
        .Add("spinX", &SpinningAnimKVT::spinX)
        .Add("spinY", &SpinningAnimKVT::spinY)
        .Add("spinZ", &SpinningAnimKVT::spinZ)
        .Add("reverseX", &SpinningAnimKVT::reverseX)
        .Add("reverseY", &SpinningAnimKVT::reverseY)
        .Add("reverseZ", &SpinningAnimKVT::reverseZ)
        .Add("alwayUpdate", &SpinningAnimKVT::alwayUpdate)
        .Add("timeDo", &SpinningAnimKVT::timeDo);
}

void SpinningAnimKVT::Play() {
    // An axis that does not spin gets 0 degrees and a reversed one -360. Whole turns end in the
    // orientation they began with, so the restart of the loop does not show.
    const auto degrees = [](bool spins, bool reversed) { return spins ? (reversed ? -360.0f : 360.0f) : 0.0f; };
    const Vec3 turn{degrees(spinX, reverseX), degrees(spinY, reverseY), degrees(spinZ, reverseZ)};
    // The turn is relative, so the rest rotation has to be restored first. Otherwise a replay
    // would spin around a half-turned pose.
    Stop();
    playingTween =
        tween::LocalRotateBy(this, Object(), turn, timeDo).SetEase(Ease::Linear).SetLoops(-1).SetRealTime(alwayUpdate);
}

void SpinningAnimKVT::Stop() {
    playingTween.Kill();
    Object().SetLocalRotation(rootRotation);
}

void ShakingAnimKVT::Describe(Fields<ShakingAnimKVT>& fields) {
    fields.Include<LoopingAnimKVT>().Add("timeDo", &ShakingAnimKVT::timeDo).Add("strength", &ShakingAnimKVT::strength);
}

void ShakingAnimKVT::Play() {
    // Stopping an unfinished shake puts the object back at `rootPosition`, so offsets do not pile
    // up over replays. If the tween is done, the object is not moved and shakes where it stands.
    if (!tween.IsDone()) Stop();
    tween = engine::tween::Shake(this, Object(), timeDo, {.strength = strength}).SetEase(Ease::Linear).SetLoops(-1);
}

void ShakingAnimKVT::Stop() {
    tween.Kill();
    Object().SetLocalPosition(rootPosition);
}

void BGLoopKVT::Describe(Fields<BGLoopKVT>& fields) {
    fields.Require<RectTransform>().Add("timeMove", &BGLoopKVT::timeMove);
}

void BGLoopKVT::OnStart() {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // The height is read once, so a later resize does not change the path. A rectangle 1080 high
    // heads for (0, -1080).
    const Vec2 end{0, -rect->Size().y};
    tween::To(this, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, timeMove)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetRealTime();
}

}  // namespace NQExtension::inline Animation
