/*
 * Advances the playing sources by real time and mirrors them onto voices if there is a device.
 * `Add` only enters a playback; `Update` gives it a voice, keeps its time from the next update on,
 * and drops it once its source has stopped. The source's own clock decides when it ends, so a
 * voice may still be sounding then; it waits in `fading` until the device is done with it.
 */
#include "engine/audio/SoundSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// With a minimum of 1 and a maximum of 5, distance 4 gives 0.25 both ways: 1 / 4 and (5 - 4) / (5
// - 1). Past the first two tests the minimum is below the maximum, so the linear divisor is above
// 0.
float Rolloff(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    if (distance >= source.maxDistance) return 0;
    if (source.rolloffMode == AudioRolloffMode::Linear) {
        return (source.maxDistance - distance) / (source.maxDistance - source.minDistance);
    }
    // Halving from a minimum distance of 0 would leave nothing to hear.
    return std::min(1.0f, (source.minDistance > 0 ? source.minDistance : 1) / distance);
}

}  // namespace

SoundSystem::SoundSystem() {
    RunIn(Phase::Sound, [this] { Update(); });
}

// The playback holds its own reference to the clip, so changing the source's clip does not alter
// the length it is timed by.
void SoundSystem::Add(AudioSource& source) { playbacks.push_back({source, source.clip}); }

void SoundSystem::Remove(const AudioSource& source) {
    const auto found = std::ranges::find_if(playbacks, [&](const Playback& one) { return one.source == &source; });
    if (found == playbacks.end()) return;
    // Cuts the sound at once, unlike a natural end, which goes through `fading`.
    if (found->voice) Use<AudioDevice>().Release(found->voice);
    playbacks.erase(found);
}

void SoundSystem::Update() {
    AudioDevice* device = FindSystem<AudioDevice>();
    for (Playback& playback : playbacks) {
        // Skipped in the first update, since that frame's time passed before the sound began.
        if (playback.hasBegun) KeepTime(playback);
        if (device) Sound(playback, *device);
        playback.hasBegun = true;
    }
    std::erase_if(playbacks, [this](const Playback& playback) {
        const bool ended = playback.source->state == AudioSource::State::Stopped;
        if (ended && playback.voice) fading.push_back(playback.voice);
        return ended;
    });
    std::erase_if(fading, [device](AudioDevice::Voice voice) {
        const bool ended = device->HasEnded(voice);
        if (ended) device->Release(voice);
        return ended;
    });
}

void SoundSystem::KeepTime(const Playback& playback) const {
    AudioSource& source = *playback.source;
    if (!source.IsPlaying() || Application::IsSuspended()) return;
    const double length = playback.clip ? playback.clip->Length() : 0;
    source.position += Time::RealDelta() * source.pitch;
    if (source.position < length) return;

    // Without a length a loop must end as well, since `fmod` by 0 gives no number.
    const bool goesOn = source.loop && length > 0;
    // With a length of 2, a position of 2.25 wraps to 0.25, so the overshoot is kept and the loop
    // stays in time.
    source.position = goesOn ? std::fmod(source.position, length) : 0;
    if (!goesOn) source.state = AudioSource::State::Stopped;
}

void SoundSystem::Sound(Playback& playback, AudioDevice& device) const {
    const AudioDevice::VoiceSettings settings = SettingsOf(*playback.source);
    if (playback.voice) {
        device.Adjust(playback.voice, settings);
    } else if (!playback.hasBegun && playback.clip) {
        playback.voice = device.Start(*playback.clip, settings);
    }
}

AudioDevice::VoiceSettings SoundSystem::SettingsOf(const AudioSource& source) const {
    AudioDevice::VoiceSettings settings{
        .gain = Clamp01(source.volume) * (source.output ? source.output->Gain() : 1),
        .pitch = source.pitch,
        .loop = source.loop && source.state != AudioSource::State::Stopped,
        .paused = Application::IsSuspended() || source.state == AudioSource::State::Paused,
    };
    if (source.spatialBlend > 0) {
        Vec3 offset = source.Position();
        // Turns the offset into the listener's own axes, so that direction follows the head; its
        // length stays the same.
        if (listener) offset = glm::inverse(listener->Object().Rotation()) * (offset - listener->Position());
        // A rolloff of 0.2 at a blend of 0.5 gives a factor of 0.6.
        settings.gain *= Lerp(1.0f, Rolloff(source, glm::length(offset)), source.spatialBlend);
        settings.direction = Lerp(axis::Forward, Normalized(offset), source.spatialBlend);
    }
    return settings;
}

}  // namespace engine
