#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// A colour as it is displayed (sRGB), with straight alpha. Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic name such as "red", in either case.
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value each run from 0 to 1.
    static Color FromHsv(Vec3 hsv, float alpha = 1);

    Vec3 ToHsv() const;
    std::string HexRgb() const;   ///< Six upper-case digits.
    std::string HexRgba() const;  ///< Eight upper-case digits.
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Cyan{0, 1, 1, 1};
inline constexpr Color Magenta{1, 0, 1, 1};
inline constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
}  // namespace colors

}  // namespace engine
