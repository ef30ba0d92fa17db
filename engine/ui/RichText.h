#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/System.h"

namespace engine {

/// Takes the first character off UTF-8 text that is not empty. A broken one costs a byte and reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// What a tag does to the letters within it. Heights are shares of the font size.
struct TextEffect {
    static void Describe(Fields<TextEffect>& fields);

    float bounce = 0;           ///< The height of a hop.
    float wave = 0;             ///< The height of a sway.
    std::vector<Color> colors;  ///< Sweep along the text, round and round.
    float speed = 1;            ///< Rounds a second.
    float length = 8;           ///< Letters to a round.
};

/// How the tags around a letter have it drawn.
struct LetterStyle {
    std::optional<Color> color;
    std::uint32_t effects = 0;  ///< A bit for each of the `TextEffects`.
};

/// The effect tags of `Constants/TextEffects.json`.
class TextEffects final : public System {
public:
    TextEffects();

    /// In either case.
    std::optional<int> IndexOf(std::string_view tag) const;
    /// How far the letter at that place in its text is lifted just now.
    float Lift(const LetterStyle& style, float place) const;
    /// None unless an effect colours it.
    std::optional<Color> ColorAt(const LetterStyle& style, float place) const;

private:
    Named<TextEffect> effects;
};

struct StyledCharacter {
    char32_t code = 0;
    std::string_view bytes;  ///< Within the text that was read.
    LetterStyle style;
};

/// Replaces `characters` with those of the text. A tag that is never closed lasts to the end.
void ReadStyledText(std::string_view text, bool hasTags, std::vector<StyledCharacter>& characters);

}  // namespace engine
