#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Gpu.h"
#include "engine/render/Picture.h"

namespace engine {

/// Pixels for shaders to read, with (0, 0) in the lower left corner. They are uploaded when first drawn, so a texture
/// can be made and changed with no graphics at all. Shaders see the colour multiplied by its alpha.
class Texture : public Asset {
public:
    /// A single channel reads as red.
    enum class Format { Rgba, SingleChannel };
    enum class Wrap { Clamp, Repeat };

    explicit Texture(const Picture& picture);
    /// Every byte is 0 at first.
    Texture(Int2 size, Format format);

    Int2 Size() const { return size; }
    Format GetFormat() const { return format; }
    /// Replaces a rectangle with tightly packed rows in the texture's format. Throws if it does not fit.
    void Update(Int2 corner, Int2 extent, std::span<const std::uint8_t> rows);
    /// A copy of the pixels.
    virtual Picture Read();
    /// For a texture that is often shown much smaller than it is.
    void UseMipmaps() { hasMipmaps = true; }
    /// To be said before it is first drawn. Saves memory: once drawn, it can no longer be updated, and reads as black.
    void KeepNoCopy() { keepsCopy = false; }

    /// While drawing: lets the sampler of that unit read this texture.
    virtual void Bind(int unit = 0, Wrap wrap = Wrap::Clamp);

protected:
    /// Holds no pixels of its own.
    explicit Texture(Int2 size) : size(size) {}

    /// A new texture object, smoothly filtered and clamped, bound to the active unit.
    static gpu::Handle CreateObject();

private:
    int Channels() const { return format == Format::Rgba ? 4 : 1; }
    void Upload();

    Int2 size;
    Format format = Format::Rgba;
    std::vector<std::uint8_t> bytes;
    int firstStaleRow = 0;
    int endOfStaleRows = 0;
    bool hasMipmaps = false;
    bool keepsCopy = true;
    Wrap boundWrap = Wrap::Clamp;
    gpu::Handle texture;
};

}  // namespace engine
