#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// How a positional sound fades between its minimum and maximum distance.
enum class AudioRolloffMode { Logarithmic, Linear };

/// Plays one clip at a time, on real time. Without an `AudioDevice` it keeps time all the same, in silence.
/// It stops when it is disabled, and stands still while the game is suspended.
/// Its fields may be changed while it plays; a new clip counts from the next `Play`.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// From the start. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    void Pause();
    /// Goes on only if it was paused.
    void UnPause();
    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    float PlayPosition() const { return static_cast<float>(position); }

    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;  ///< None: no fader.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< 0: the same everywhere. 1: heard from its place by the `AudioListener`.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

private:
    friend class SoundSystem;

    enum class State { Stopped, Playing, Paused };

    State state = State::Stopped;
    double position = 0;
};

/// The ears, usually on the camera. Without one, positional sounds are heard from the world's origin.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
