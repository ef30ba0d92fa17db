/*
 * Plays one-off animations in two phases, where completing the first starts the second. `finish`
 * is handed to the second phase, so it comes after both. The pop holds its running tween in
 * `animTween`, while the move between poses is found again by an id made from the component.
 */
#include "foundation/animation/SingleAnimationKVT.h"

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManager.h"

namespace NQExtension::inline Animation {

using namespace engine;

const Register<SpringAnimationKVT, YoyoTransformAnim> classes;

void SpringAnimationKVT::Describe(Fields<SpringAnimationKVT>& fields) {
    fields.Add("playOnEnable", &SpringAnimationKVT::playOnEnable)
        .Add("timeScaleUp", &SpringAnimationKVT::timeScaleUp)
        .Add("timeScaleDown", &SpringAnimationKVT::timeScaleDown)
        .Add("startScale", &SpringAnimationKVT::startScale)
        .Add("scaleUp", &SpringAnimationKVT::scaleUp)
        .Add("originalScale", &SpringAnimationKVT::originalScale)
        .Add("sound", &SpringAnimationKVT::sound);
}

void SpringAnimationKVT::OnEnable() {
    if (playOnEnable) Play();
}

void SpringAnimationKVT::Play(Callback<> finish) {
    // Once for each phase: a settling that was left running would pull against the new pop.
    Stop();
    // The first call completes a swell, whose callback puts the settling into `animTween`; this
    // one completes that settling.
    Stop();
    AudioManager::TryPlaySFX(sound);
    Object().SetLocalScale(startScale);
    // With the defaults the scale goes from 1 to 1.2 in 0.1 seconds and back to 1 in 0.2.
    ScaleTo(scaleUp, timeScaleUp).OnComplete([this, finish] {
        ScaleTo(originalScale, timeScaleDown).OnComplete(finish);
    });
}

Tween SpringAnimationKVT::ScaleTo(Vec3 scale, float seconds) {
    // Each phase replaces `animTween`, so `Stop` acts on the one that is running.
    return animTween = tween::Scale(this, Object(), scale, seconds).SetEase(Ease::InOutSine).SetRealTime();
}

void YoyoTransformAnim::Describe(Fields<YoyoTransformAnim>& fields) {
    fields.Add("closeConfig", &YoyoTransformAnim::closeConfig)
        .Add("openConfig", &YoyoTransformAnim::openConfig)
        .Add("timeOpen", &YoyoTransformAnim::timeOpen)
        .Add("timeClose", &YoyoTransformAnim::timeClose);
}

void YoyoTransformAnim::Play(Callback<> finish) {
    openConfig.TweenTo(this, Object(), timeOpen, Ease::InOutSine).OnComplete([this, finish] {
        closeConfig.TweenTo(this, Object(), timeClose, Ease::InOutSine).OnComplete(finish);
    });
}

void YoyoTransformAnim::Stop() { tween::Kill(TransformConfigs::TweenId(this)); }

}  // namespace NQExtension::inline Animation
