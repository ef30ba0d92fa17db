#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace NQExtension::inline Audio {

/// One voice of the audio manager. All its waits and fades run on real time.
class AudioItem : public engine::Component {
public:
    static void Describe(engine::Fields<AudioItem>& fields);

    engine::AudioSource& Source() const;
    bool IsPlaying() const { return Source().IsPlaying(); }
    void SetMixer(engine::Ref<engine::AudioMixerGroup> group) { Source().output = group; }
    void Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance);
    void SetNormalSound() { Source().spatialBlend = 0; }

    void PlaySoundOnce(engine::Ref<engine::AudioClip> clip);
    void PlaySoundLoop(engine::Ref<engine::AudioClip> clip);
    /// Has the callback run once, shortly after a clip played once has ended.
    void OnCompleted(engine::Callback<> callback) { finished = std::move(callback); }
    /// From the start of its clip.
    void Play() { Source().Play(); }
    void StopSound() { Source().Stop(); }

    void PauseImmedietely();
    void UnpauseImmedietely();
    void PauseSmoothy(float speed);
    void UnpauseSmoothy(float speed);
    /// Each second, closes `speed` times the remaining gap. Replaces a running fade.
    void SmoothVolumn(float value, float speed, engine::Callback<> finish = {});

    /// Gives it back to the manager.
    void Recyle();

private:
    void Begin(engine::Ref<engine::AudioClip> clip, bool loop);
    engine::Routine IEWaitFinish(float seconds);
    engine::Routine IESmoothVolumn(float value, float speed, engine::Callback<> finish);

    engine::Callback<> finished;
    engine::RoutineHandle ieFinish;
    engine::RoutineHandle ieSmooth;
};

namespace AudioExtension {

/// Recycles each, and empties the list.
void Recyle(std::vector<engine::Ref<AudioItem>>& items);

}  // namespace AudioExtension
}  // namespace NQExtension::inline Audio
