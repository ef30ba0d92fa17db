#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A colour in eight bits a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, with straight alpha, row by row from the lower left corner.
struct Picture {
    Picture() = default;
    explicit Picture(Int2 size, Color fill = colors::Clear);

    Color At(int x, int y) const { return pixels[y * size.x + x].ToColor(); }
    void Set(int x, int y, Color color) { pixels[y * size.x + x] = Pixel::From(color); }
    /// False if the file could not be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;

    Int2 size{0};
    std::vector<Pixel> pixels;
};

}  // namespace engine
