/*
 * Plays one clip at a time on the object's audio source and fades its volume. A clip played once
 * starts a timed routine that runs the completion callback, which the manager uses to take the
 * item back. A second routine handles fades, and the immediate pause and unpause cancel it before
 * they set the volume.
 */
#include "foundation/audio/AudioItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManager.h"

namespace NQExtension::inline Audio {

using namespace engine;

const Register<AudioItem> classes;

void AudioItem::Describe(Fields<AudioItem>& fields) { fields.Require<AudioSource>(); }

AudioSource& AudioItem::Source() const { return *GetComponent<AudioSource>(); }

void AudioItem::Set3DSound(AudioRolloffMode mode, float minDistance, float maxDistance) {
    AudioSource& source = Source();
    source.spatialBlend = 1;
    source.rolloffMode = mode;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
}

void AudioItem::Begin(Ref<AudioClip> clip, bool loop) {
    // A wait left from an earlier clip would run the callback in the middle of this one.
    ieFinish.Stop();
    Object().SetActive(true);
    AudioSource& source = Source();
    source.clip = clip;
    source.loop = loop;
    source.volume = 1;
    source.Play();
}

void AudioItem::PlaySoundOnce(Ref<AudioClip> clip) {
    constexpr float Tail = 0.1f;
    if (!clip) return;
    Begin(clip, false);
    // The wait follows the clip's length, not the source: a 2 second clip reports its end after
    // 2.1 real seconds.
    ieFinish = StartRoutine(IEWaitFinish(clip->Length() + Tail));
}

void AudioItem::PlaySoundLoop(Ref<AudioClip> clip) {
    if (clip) Begin(clip, true);
}

Routine AudioItem::IEWaitFinish(float seconds) {
    co_await RealSeconds(seconds);
    finished.RunOnce();
}

void AudioItem::PauseImmedietely() {
    // A running fade would go on overwriting the volume set here.
    ieSmooth.Stop();
    Source().volume = 0;
    Source().Pause();
}

void AudioItem::UnpauseImmedietely() {
    ieSmooth.Stop();
    Source().volume = 1;
    Source().UnPause();
}

// The source is paused only when the fade has finished, so the sound does not break off.
void AudioItem::PauseSmoothy(float speed) { SmoothVolumn(0, speed, {this, &AudioItem::PauseImmedietely}); }

void AudioItem::UnpauseSmoothy(float speed) {
    // The source has to run again first, or the fade in would not be heard.
    Source().UnPause();
    SmoothVolumn(1, speed);
}

void AudioItem::SmoothVolumn(float value, float speed, Callback<> finish) {
    ieSmooth.Stop();
    ieSmooth = StartRoutine(IESmoothVolumn(value, speed, std::move(finish)));
}

Routine AudioItem::IESmoothVolumn(float value, float speed, Callback<> finish) {
    while (glm::abs(Source().volume - value) > 0.01f) {
        // At speed 5 and a frame of 0.02 seconds, a tenth of the gap closes: 1 fades to 0.9, then
        // 0.81. The clamp keeps a long frame from overshooting. The loop stops within 0.01 of the
        // target, not exactly on it.
        Source().volume = Lerp(Source().volume, value, Clamp01(speed * Time::RealDelta()));
        co_await NextFrame();
    }
    finish();
}

void AudioItem::Recyle() { AudioManager::Ins()->RecycleAudioItem(this); }

void AudioExtension::Recyle(std::vector<Ref<AudioItem>>& items) {
    // The items are moved out first, so the caller's list is already empty while they are
    // recycled.
    for (const Ref<AudioItem>& item : std::exchange(items, {})) item->Recyle();
}

}  // namespace NQExtension::inline Audio
