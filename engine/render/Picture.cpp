/*
 * Turns colours into eight-bit pixels, fills a picture with one of them and writes it out as a
 * PNG.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

Pixel Pixel::From(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and spares each vertex four library calls.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The parameter hides the member, so this-> is needed to count by the clamped size.
Picture::Picture(Int2 size, Color fill) : size(glm::max(size, 0)) {
    pixels.assign(static_cast<std::size_t>(this->size.x) * this->size.y, Pixel::From(fill));
}

bool Picture::SavePng(const std::string& path) const {
    std::vector<Pixel> topDown(pixels.size());
    for (int y = 0; y < size.y; ++y) {
        // PNG rows run from the top, so with three rows, row 0 lands in row 2.
        std::copy_n(pixels.begin() + y * size.x, size.x, topDown.begin() + (size.y - 1 - y) * size.x);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
