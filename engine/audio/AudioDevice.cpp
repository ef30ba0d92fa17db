/*
 * Turns clips and voice settings into OpenAL sources, on the sound card or on a loopback device
 * whose mix the caller pulls as samples. The first `Start` of a clip decodes it into a buffer,
 * which later voices of that clip share. `Start` then hands the new source to `Adjust`, which also
 * plays, pauses or resumes it. Without a context `Start` gives 0, and the caller must `Release` a
 * voice it was given.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Pairs of attribute and value, ended by 0. Two floats to a frame match a `Vec2`, so `Listen` can
// render straight into its vector.
constexpr std::array<ALCint, 7> LoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY,
                                               AudioDevice::LoopbackRate,
                                               0};

// If the query fails, `state` keeps its first value, so an invalid source counts as stopped.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_map<int, ALuint> buffers;  ///< By the clip's instance id.

    ALuint BufferOf(const AudioClip& clip) {
        // A new clip gets the entry 0, which is no valid buffer name; the reference lets
        // `alGenBuffers` fill the entry in place.
        ALuint& buffer = buffers[clip.InstanceId()];
        if (buffer) return buffer;
        const std::vector<std::int16_t> samples = clip.Decode();
        alGenBuffers(1, &buffer);
        // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, so 176400
        // bytes. OpenAL copies them, so `samples` may go afterwards.
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.SampleRate());
        return buffer;
    }
};

AudioDevice::AudioDevice(Output output) : state(std::make_unique<State>()) {
    const bool loopback = output == Output::Loopback;
    state->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (state->device) state->context = alcCreateContext(state->device, loopback ? LoopbackFormat.data() : nullptr);
    if (!state->context) {
        Log::Warning("There is no sound device. The game goes on in silence.");
        return;
    }
    alcMakeContextCurrent(state->context);
    // `SoundSystem` already puts the distance into the gain; OpenAL's own model would fade the
    // sound a second time.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    if (state->context) {
        // The order matters: buffers are deleted while their context is current, and a device can
        // be closed only once its context is destroyed.
        for (const auto& [clip, buffer] : state->buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state->context);
    }
    if (state->device) alcCloseDevice(state->device);
}

std::vector<Vec2> AudioDevice::Listen(float seconds) {
    std::vector<Vec2> mix(static_cast<std::size_t>(seconds * LoopbackRate));
    if (state->context) alcRenderSamplesSOFT(state->device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    ALuint source = 0;
    if (state->context) alGenSources(1, &source);
    // When no voice is left, `alGenSources` fails and leaves the 0 in place.
    if (!source) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(state->BufferOf(clip)));
    Adjust(source, settings);
    return source;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loop);
    // The library's space is right-handed.
    alSource3f(voice, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);

    const ALint now = StateOf(voice);
    if (settings.paused && now == AL_PLAYING) alSourcePause(voice);
    // A stopped voice passes neither test, so adjusting it every frame does not replay a sound
    // that has ended.
    if (!settings.paused && (now == AL_INITIAL || now == AL_PAUSED)) alSourcePlay(voice);
}

// A paused voice counts as ended too.
bool AudioDevice::HasEnded(Voice voice) const { return StateOf(voice) != AL_PLAYING; }

void AudioDevice::Release(Voice voice) { alDeleteSources(1, &voice); }

}  // namespace engine
