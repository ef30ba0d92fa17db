#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

class AudioClip;

/// Makes the sources heard: `Provide<AudioDevice>()`. If the sound card does not open, it warns and stays silent.
class AudioDevice : public System {
public:
    enum class Output { SoundCard, Loopback };

    static constexpr int LoopbackRate = 44100;

    explicit AudioDevice(Output output = Output::SoundCard);
    ~AudioDevice() override;

    /// On a loopback device, mixes that much more sound and gives it as left and right samples.
    std::vector<Vec2> Listen(float seconds);

private:
    friend class SoundSystem;

    /// 0 is none.
    using Voice = unsigned;

    struct VoiceSettings {
        float gain;
        float pitch;
        bool loop;
        bool paused;
        Vec3 direction;  ///< As the listener sees it; zero is in the head.
    };

    /// None if the device is silent or all its voices are taken.
    Voice Start(const AudioClip& clip, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    bool HasEnded(Voice voice) const;
    void Release(Voice voice);

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
