#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {

/// Keeps the time of every playing source, and lends each a voice of the device if there is one.
class SoundSystem : public System {
public:
    SoundSystem();

    /// The voice starts at the end of the frame, so that it is first heard as the source is then set.
    void Add(AudioSource& source);
    void Remove(const AudioSource& source);

    Ref<AudioListener> listener;

private:
    struct Playback {
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        AudioDevice::Voice voice = 0;
        bool hasBegun = false;
    };

    void Update();
    void KeepTime(const Playback& playback) const;
    void Sound(Playback& playback, AudioDevice& device) const;
    AudioDevice::VoiceSettings SettingsOf(const AudioSource& source) const;

    std::vector<Playback> playbacks;
    std::vector<AudioDevice::Voice> fading;  ///< Of sources that reached their end a moment before the device does.
};

}  // namespace engine
