/*
 * Splits UTF-8 text into characters with the style of the tags around them, and works out how
 * effects move and colour letters. ReadStyledText lets OpenTags take the tags it knows and reads
 * the rest as characters. A style holds its effects as bits, numbered by their place in the list
 * of TextEffects; Lift and ColorAt turn the bits back into effects and take the phase from the
 * real-time clock.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/content/Resources.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// One bit each in LetterStyle::effects, so more of them would need a wider type there.
constexpr int MostEffects = 32;
constexpr std::size_t LongestTag = 32;

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// From 0 to 1 within the running round.
float PhaseOf(const TextEffect& effect, float place) {
    // Later letters lag: at speed 1 and length 8, letter 2 is at 0.5 - 2 / 8 = 0.25 after half a
    // second.
    const double rounds = Time::RealNow() * effect.speed - place / std::max(effect.length, 1.0f);
    return static_cast<float>(rounds - std::floor(rounds));
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag that it knows off the front of the text.
    bool Take(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // An unknown tag or an unreadable colour leaves the text untouched, so it is shown as
        // written.
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    LetterStyle Style() const { return {colors.empty() ? std::nullopt : std::optional(colors.back()), effects}; }

private:
    bool Open(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (!SameLetters(tag.substr(0, ColorTag.size()), ColorTag)) return Count(tag, 1);
        const std::optional<Color> color = Color::Parse(tag.substr(ColorTag.size()));
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool Close(std::string_view tag) {
        if (!SameLetters(tag, "color")) return Count(tag, -1);
        if (!colors.empty()) colors.pop_back();
        return true;
    }

    bool Count(std::string_view tag, int change) {
        const std::optional<int> index = Use<TextEffects>().IndexOf(tag);
        if (!index) return false;
        // Nested tags of one kind are counted, so the effect ends with the outermost; a stray
        // closing tag stops at zero and cannot cancel a later opening one.
        depths[*index] = std::max(0, depths[*index] + change);
        effects = depths[*index] > 0 ? effects | 1u << *index : effects & ~(1u << *index);
        return true;
    }

    std::vector<Color> colors;
    std::array<int, MostEffects> depths{};
    std::uint32_t effects = 0;
};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte tell the length: none for ASCII, 2 to 4 for longer
    // characters. C3 A9 has two, so the code is 3 << 6 | 0x29 = 0xE9.
    const auto length = static_cast<std::size_t>(std::countl_one(first));
    bool isWhole = length >= 2 && length <= 4 && length <= text.size();
    char32_t code = first & (0x7Fu >> length);
    for (std::size_t i = 1; isWhole && i < length; ++i) {
        isWhole = (text[i] & 0xC0) == 0x80;
        code = code << 6 | (text[i] & 0x3F);
    }
    text.remove_prefix(isWhole ? length : 1);
    return isWhole || length == 0 ? code : U'\uFFFD';
}

void TextEffect::Describe(Fields<TextEffect>& fields) {
    fields.Add("bounce", &TextEffect::bounce).Add("wave", &TextEffect::wave).Add("colors", &TextEffect::colors);
    fields.Add("speed", &TextEffect::speed).Add("length", &TextEffect::length);
}

TextEffects::TextEffects() {
    constexpr std::string_view File = "Constants/TextEffects.json";
    try {
        effects = Decode<Named<TextEffect>>(Json::Parse(Resources::ReadFile(File).value_or("{}")));
        if (effects.size() > MostEffects) throw ContentError("there are too many effects");
    } catch (const ContentError& error) {
        // The list is already filled when the count is too high, and its bits would not fit a
        // style. Without effects, their tags read as plain text.
        effects.clear();
        Log::Error("{}: {}", File, error.what());
    }
}

std::optional<int> TextEffects::IndexOf(std::string_view tag) const {
    for (int i = 0; i < std::ssize(effects); ++i) {
        if (SameLetters(effects[i].first, tag)) return i;
    }
    return std::nullopt;
}

float TextEffects::Lift(const LetterStyle& style, float place) const {
    float lift = 0;
    for (std::uint32_t bits = style.effects; bits != 0; bits &= bits - 1) {
        const TextEffect& effect = effects[std::countr_zero(bits)].second;
        const float swing = std::sin(PhaseOf(effect, place) * 2 * std::numbers::pi_v<float>);
        // At a quarter round the swing is 1 and both heights count in full; at three quarters it
        // is -1, which sways down but does not hop.
        lift += effect.wave * swing + effect.bounce * std::max(swing, 0.0f);
    }
    return lift;
}

std::optional<Color> TextEffects::ColorAt(const LetterStyle& style, float place) const {
    for (std::uint32_t bits = style.effects; bits != 0; bits &= bits - 1) {
        const TextEffect& effect = effects[std::countr_zero(bits)].second;
        const std::size_t count = effect.colors.size();
        if (count == 0) continue;
        // Three colours at phase 0.5 give 1.5, halfway from the second to the third. The last
        // blends into the first, and the remainder also covers a phase rounded up to 1.
        const float along = PhaseOf(effect, place) * static_cast<float>(count);
        const auto index = static_cast<std::size_t>(along);
        return Lerp(effect.colors[index % count], effect.colors[(index + 1) % count], glm::fract(along));
    }
    return std::nullopt;
}

void ReadStyledText(std::string_view text, bool hasTags, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    while (!text.empty()) {
        if (hasTags && tags.Take(text)) continue;
        const std::string_view before = text;
        const char32_t code = TakeCharacter(text);
        // The bytes point into the caller's text, which must live as long as they are used.
        characters.push_back({code, before.substr(0, before.size() - text.size()), tags.Style()});
    }
}

}  // namespace engine
