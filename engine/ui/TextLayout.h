#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Anchor.h"
#include "engine/ui/RichText.h"

namespace engine {

struct Glyph;

/// What a text is laid out for.
struct TextFrame {
    Vec2 room{0};  ///< A side of 0 sets no limit.
    float fontSize = 0;
    Align align = Align::Center;
    bool wrap = false;
    bool shrink = false;
    bool hasTags = false;

    bool operator==(const TextFrame&) const = default;
};

/// The letters of a text, each in its place. Lengths are shares of `fontSize`.
struct TextLayout {
    struct Letter {
        Glyph* glyph = nullptr;
        char32_t code = 0;
        LetterStyle style;
        Vec2 pen{0};  ///< On the base line, from the upper left corner of the block.
    };

    void Set(std::string_view text, const TextFrame& wanted);

    TextFrame frame;
    std::vector<Letter> letters;
    float fontSize = 0;  ///< After shrinking.
    Vec2 size{0};
    Vec2 end{0};  ///< The pen after the last letter.

private:
    /// Places the letters in lines no longer than `width`, as far as spaces allow.
    void Flow(float width);
    /// The end of the line that begins at `first`: its line break, or the space at which it wraps.
    std::size_t LineEnd(std::size_t first, float width) const;
    float WidthOf(std::size_t first, std::size_t last) const;
    /// The largest font size at which the lines, as they are, fit the room.
    float FittingSize() const;
};

}  // namespace engine
