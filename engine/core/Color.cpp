/*
 * Converts colours from and to text, and from and to hue, saturation and value. Parse takes a
 * leading '#' as a sign of hexadecimal digits and looks up other text in a table of names.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> BasicColors[] = {
    {"white", colors::White},      {"black", colors::Black},        {"clear", colors::Clear},
    {"red", colors::Red},          {"green", colors::Green},        {"blue", colors::Blue},
    {"cyan", colors::Cyan},        {"magenta", colors::Magenta},    {"yellow", colors::Yellow},
    {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits give one to a channel, more give two: "F80" and "FF8800" are the same
    // colour. Five digits do not divide evenly and are refused.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    const std::size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Stopping early means that a character was no hexadecimal digit, as in "1G".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Clamping keeps each channel to two digits: 1.2 gives FF, and 0.5 gives 127.5, rounded to 80.
long Byte(float channel) { return std::lround(Clamp01(channel) * 255); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    // The names in the table must be lower case, since just the given letter is converted. It is
    // taken as unsigned because tolower is undefined for negative characters.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const auto& [name, color] : BasicColors) {
        if (std::ranges::equal(text, name, sameLetter)) return color;
    }
    return std::nullopt;
}

Color Color::FromHsv(Vec3 hsv, float alpha) {
    // Each channel rises and falls with the hue, a third of a turn apart. Hue 1/3 gives fractions
    // 1/3, 0 and 2/3, which end as 0, 1 and 0: green.
    const Vec3 pure = glm::clamp(glm::abs(glm::fract(hsv.x + Vec3{3, 2, 1} / 3.0f) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 rgb = Lerp(Vec3{1}, pure, hsv.y) * hsv.z;
    return {rgb.r, rgb.g, rgb.b, alpha};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys and black have no hue, and would divide by zero below.
    if (chroma <= 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // Magenta has sector -1; fract turns its -1/6 into 5/6.
    return {glm::fract(sector / 6), chroma / value, value};
}

std::string Color::HexRgb() const { return fmt::format("{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b)); }
std::string Color::HexRgba() const { return fmt::format("{}{:02X}", HexRgb(), Byte(a)); }

}  // namespace engine
