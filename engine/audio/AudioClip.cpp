/*
 * Keeps a sound either as 16-bit samples or as Ogg Vorbis bytes, which stay compressed until
 * `Decode`. Building a clip from such bytes opens them only to learn its length, channels and
 * rate; each `Decode` opens them again with a fresh `OggReader`, which lets vorbisfile read from
 * memory through callbacks.
 */
#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <span>

#include "engine/content/Resources.h"

namespace engine {
namespace {

/// An Ogg Vorbis stream in memory.
class OggReader {
public:
    explicit OggReader(std::string_view bytes) : bytes(bytes) {
        if (ov_open_callbacks(this, &file, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0) {
            throw ContentError("this is no Ogg Vorbis sound");
        }
    }
    ~OggReader() { ov_clear(&file); }
    // vorbisfile holds the address of this reader for its callbacks, so a copy would still read
    // through the old one.
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    const vorbis_info& Info() { return *ov_info(&file, 0); }
    std::int64_t Frames() { return ov_pcm_total(&file, -1); }

    /// Whatever follows a damaged place is left as it was.
    void ReadInto(std::span<std::int16_t> samples) {
        std::span rest(reinterpret_cast<char*>(samples.data()), samples.size_bytes());
        while (!rest.empty()) {
            // One call takes its length as an `int` and may give less than that, hence the cap and
            // the loop.
            const int wanted = static_cast<int>(std::min<std::size_t>(rest.size(), 1 << 16));
            const long got = ov_read(&file, rest.data(), wanted, std::endian::native == std::endian::big,
                                     sizeof(std::int16_t), true, nullptr);
            if (got <= 0) return;
            rest = rest.subspan(got);
        }
    }

private:
    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
        auto& reader = *static_cast<OggReader*>(self);
        // `copy` throws for a start beyond the end, but `Seek` keeps `cursor` within the bytes;
        // right at the end it copies 0.
        const std::size_t copied = reader.bytes.copy(static_cast<char*>(out), size * count, reader.cursor);
        reader.cursor += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& reader = *static_cast<OggReader*>(self);
        const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader.cursor : reader.bytes.size();
        // A negative offset wraps round and still comes out right: 20 back from the end of 100
        // bytes is 80. A target before the start becomes a huge number, which the next test
        // refuses.
        const std::size_t target = origin + offset;
        if (target > reader.bytes.size()) return -1;
        reader.cursor = target;
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<OggReader*>(self)->cursor); }

    std::string_view bytes;
    std::size_t cursor = 0;
    OggVorbis_File file{};
};

const FileType oggFiles{
    ".ogg", [](std::string bytes) -> std::unique_ptr<Asset> { return std::make_unique<AudioClip>(std::move(bytes)); }};

}  // namespace

AudioClip::AudioClip(const std::vector<float>& samples, int sampleRate)
    : frames(std::ssize(samples)), sampleRate(sampleRate) {
    // Clamped first, since a value that does not fit 16 bits has no defined conversion. 0.5
    // becomes 16383, its fraction dropped.
    for (const float sample : samples)
        pcm.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767));
}

AudioClip::AudioClip(std::string oggBytes) : ogg(std::move(oggBytes)) {
    OggReader reader(ogg);
    frames = reader.Frames();
    channels = reader.Info().channels;
    sampleRate = static_cast<int>(reader.Info().rate);
    if (frames <= 0) throw ContentError("the sound is empty");
    if (channels > 2) throw ContentError("a sound has one or two channels");
}

std::vector<std::int16_t> AudioClip::Decode() const {
    if (ogg.empty()) return pcm;
    // Begins as zeros, so whatever a damaged stream leaves unfilled is silence.
    std::vector<std::int16_t> samples(frames * channels);
    OggReader(ogg).ReadInto(samples);
    return samples;
}

}  // namespace engine
