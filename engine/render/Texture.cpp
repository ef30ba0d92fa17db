/*
 * Keeps a texture's bytes in memory until it is bound, then creates the GL object and uploads the
 * rows that have changed. Update only copies bytes and widens one range of stale rows; Bind, which
 * needs a current GL context, creates the object on first use, marks all rows stale and has Upload
 * send them. An endOfStaleRows of 0 means that nothing waits. Only the uploaded copy is multiplied
 * by alpha, so Read gives back the colours as they were set.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

void MultiplyByAlpha(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 1 at alpha 128 gives 255 / 255 = 1, not 0.
            rgba[channel] = (rgba[channel] * rgba[i + 3] + 127) / 255;
        }
    }
}

void SetWrap(Texture::Wrap wrap) {
    const GLint mode = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

Texture::Texture(const Picture& picture) : Texture(picture.size, Format::Rgba) {
    if (!picture.pixels.empty()) std::memcpy(bytes.data(), picture.pixels.data(), bytes.size());
}

Texture::Texture(Int2 size, Format format)
    : size(glm::max(size, 1)),
      format(format),
      bytes(static_cast<std::size_t>(this->size.x) * this->size.y * Channels()) {}

void Texture::Update(Int2 corner, Int2 extent, std::span<const std::uint8_t> rows) {
    const Int2 end = corner + extent;
    const int rowBytes = extent.x * Channels();
    const bool fits = std::min({corner.x, corner.y, extent.x, extent.y}) >= 0 && end.x <= size.x && end.y <= size.y;
    if (!fits || bytes.empty() || std::ssize(rows) < rowBytes * extent.y) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    for (int y = 0; y < extent.y; ++y) {
        const int start = ((corner.y + y) * size.x + corner.x) * Channels();
        std::copy_n(rows.begin() + y * rowBytes, rowBytes, bytes.begin() + start);
    }
    // One range covers all changes: rows 2 to 4 and then 10 to 12 upload 2 to 12, with those
    // between.
    firstStaleRow = endOfStaleRows == 0 ? corner.y : std::min(firstStaleRow, corner.y);
    endOfStaleRows = std::max(endOfStaleRows, end.y);
}

Picture Texture::Read() {
    Picture picture(size, colors::Black);
    for (std::size_t i = 0; i < bytes.size() / Channels(); ++i) {
        std::memcpy(&picture.pixels[i], &bytes[i * Channels()], Channels());
    }
    return picture;
}

gpu::Handle Texture::CreateObject() {
    gpu::Handle made = gpu::Generate<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, made.Name());
    // GL's default filter needs mipmaps, and a texture without them would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrap(Wrap::Clamp);
    return made;
}

void Texture::Bind(int unit, Wrap wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) {
        texture = CreateObject();
        const bool isRgba = format == Format::Rgba;
        glTexImage2D(GL_TEXTURE_2D, 0, isRgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, isRgba ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
        boundWrap = Wrap::Clamp;
        firstStaleRow = 0;
        endOfStaleRows = size.y;
    }
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (endOfStaleRows > 0) Upload();
    if (std::exchange(boundWrap, wrap) != wrap) SetWrap(wrap);
}

void Texture::Upload() {
    const int rowBytes = size.x * Channels();
    // Without a copy all the bytes are given away, which fits the first upload, since Bind has
    // just marked every row stale.
    std::vector rows =
        keepsCopy ? std::vector(bytes.begin() + firstStaleRow * rowBytes, bytes.begin() + endOfStaleRows * rowBytes)
                  : std::exchange(bytes, {});
    if (format == Format::Rgba) MultiplyByAlpha(rows);
    // Rows are tightly packed; the default of 4 would misread a single channel 3 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, size.x, endOfStaleRows - firstStaleRow,
                    format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, rows.data());
    endOfStaleRows = 0;
    if (!hasMipmaps) return;
    // Made again after each upload, or the smaller levels would show the old pixels.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace engine
