/*
 * Turns a text into letters with pens on their base lines, measured in shares of the font size.
 * `Set` reads styles and glyphs, `Flow` breaks and aligns the lines, and `FittingSize` compares
 * the block with the room. Shrinking repeats the last two, since smaller letters may break into
 * fewer lines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float LineStep = 1.12f;
/// Added to each letter, since the outlines of so heavy a face would run together.
constexpr float Tracking = 0.025f;
constexpr float ShrinkStep = 0.94f;
constexpr int MostShrinkSteps = 24;

float AdvanceOf(const TextLayout::Letter& letter) { return letter.glyph->advance + Tracking; }

}  // namespace

void TextLayout::Set(std::string_view text, const TextFrame& wanted) {
    frame = wanted;
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    ReadStyledText(text, frame.hasTags, characters);
    letters.clear();
    Font& font = Use<Font>();
    for (const StyledCharacter& one : characters) letters.push_back({&font.GlyphOf(one.code), one.code, one.style});

    fontSize = frame.fontSize;
    const bool wraps = frame.wrap && frame.room.x > 0 && fontSize > 0;
    // Room of 200 at a font size of 40 is a line of 5.
    Flow(wraps ? frame.room.x / fontSize : INFINITY);
    if (!frame.shrink) return;
    for (int step = 0; wraps && step < MostShrinkSteps && FittingSize() < fontSize; ++step) {
        fontSize *= ShrinkStep;
        Flow(frame.room.x / fontSize);
    }
    // Shrinks text that doesn't wrap, and whatever the steps left too large. The breaks stay as
    // they are, since lengths are relative to the size.
    fontSize = std::min(fontSize, FittingSize());
}

void TextLayout::Flow(float width) {
    size = Vec2(0);
    // Running up to and including the size gives an empty text one line, and a final line break an
    // empty line after it. `last + 1` skips the break or space itself.
    for (std::size_t first = 0, last = 0; first <= letters.size(); first = last + 1) {
        last = LineEnd(first, width);
        size = {std::max(size.x, WidthOf(first, last)), first == 0 ? 1 : size.y + LineStep};
    }
    // Capitals are centred in their line, whatever the font says of its ascent.
    float baseLine = -0.5f - Use<Font>().CapHeight() / 2;
    // Aligning needs the width of the widest line, hence a second walk.
    for (std::size_t first = 0, last = 0; first <= letters.size(); first = last + 1) {
        last = LineEnd(first, width);
        end = {(size.x - WidthOf(first, last)) * FractionOf(frame.align).x, baseLine};
        for (std::size_t i = first; i < last; ++i) {
            letters[i].pen = end;
            end.x += AdvanceOf(letters[i]);
        }
        baseLine -= LineStep;
    }
}

std::size_t TextLayout::LineEnd(std::size_t first, float width) const {
    std::size_t lastSpace = first;
    // Starts one tracking short, because the last letter of a line needs none after it.
    float used = -Tracking;
    for (std::size_t i = first; i < letters.size(); ++i) {
        if (letters[i].code == '\n') return i;
        if (letters[i].code == ' ') lastSpace = i;
        used += AdvanceOf(letters[i]);
        // A word with no space before it in its line runs over the width up to the next space.
        if (used > width && lastSpace > first) return lastSpace;
    }
    return letters.size();
}

float TextLayout::WidthOf(std::size_t first, std::size_t last) const {
    float width = -Tracking;
    for (std::size_t i = first; i < last; ++i) width += AdvanceOf(letters[i]);
    return std::max(width, 0.0f);
}

float TextLayout::FittingSize() const {
    float largest = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        if (frame.room[axis] > 0 && size[axis] > 0) largest = std::min(largest, frame.room[axis] / size[axis]);
    }
    return largest;
}

}  // namespace engine
