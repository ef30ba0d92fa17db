#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// A sound in one or two channels, loaded from an ".ogg" file. It is decoded only when a device first plays it.
class AudioClip : public Asset {
public:
    /// Mono samples from -1 to 1, made at run time.
    AudioClip(const std::vector<float>& samples, int sampleRate);
    /// Throws `ContentError` unless the bytes are Ogg Vorbis.
    explicit AudioClip(std::string oggBytes);

    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// The channels are interleaved.
    std::vector<std::int16_t> Decode() const;

private:
    std::string ogg;
    std::vector<std::int16_t> pcm;
    std::int64_t frames = 0;
    int channels = 1;
    int sampleRate = 0;
};

}  // namespace engine
