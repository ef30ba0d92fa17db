/*
 * Holds the settings and play state of a sound, and leaves the timekeeping and the voice to
 * `SoundSystem`. `Play` enters the source there and `Stop` takes it out, while pausing changes
 * only the state, which the system reads at its next update.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSystem.h"

namespace engine {
namespace {

const Register<AudioSource, AudioListener> classes;

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip).Add("volume", &AudioSource::volume).Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop).Add("playOnEnable", &AudioSource::playOnEnable);
    fields.Add("spatialBlend", &AudioSource::spatialBlend).Add("rolloffMode", &AudioSource::rolloffMode);
    fields.Add("minDistance", &AudioSource::minDistance).Add("maxDistance", &AudioSource::maxDistance);
    fields.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Drops a playback still under way, so that the source is not entered twice; the position
    // returns to 0 even if nothing can play.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    state = State::Playing;
    Use<SoundSystem>().Add(*this);
}

void AudioSource::Stop() {
    if (state != State::Stopped) Use<SoundSystem>().Remove(*this);
    state = State::Stopped;
    position = 0;
}

void AudioSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::UnPause() {
    if (state == State::Paused) state = State::Playing;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioListener::OnEnable() { Use<SoundSystem>().listener = this; }

void AudioListener::OnDisable() {
    Ref<AudioListener>& listener = Use<SoundSystem>().listener;
    // Another listener may have taken over since, and it must stay in place.
    if (listener == this) listener = nullptr;
}

}  // namespace engine
