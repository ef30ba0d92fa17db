/*
 * Lays out arbitrary text in a frame picked by its first byte, and checks that the layout makes up
 * no letters and gives each one a finite place and alpha.
 */
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/TextLayout.h"
#include "tools/fuzz/Fuzzing.h"

using namespace engine;

/// A byte that picks the frame, and the text.
void Try(std::string_view input) {
    static const Engine* const game = new Engine;  // Left running: the statics that it resets end before it would.
    if (!game || input.empty()) return;
    const unsigned pick = static_cast<unsigned char>(input.front());
    constexpr float Sides[] = {0, 1, 40, 600};
    TextLayout layout;
    // The pick 90, for example, is 64 + 16 + 8 + 2: a room of 40 by 40, wrapped, with tags and not
    // shrunk.
    layout.Set(input.substr(1), {.room = {Sides[pick & 3], Sides[pick >> 2 & 3]},
                                 .fontSize = 32,
                                 .wrap = (pick & 16) != 0,
                                 .shrink = (pick & 32) != 0,
                                 .hasTags = (pick & 64) != 0});

    // The pick byte counts in the input's size, so this allows one letter per byte of text at
    // most.
    Require(layout.letters.size() < input.size(), "no letter comes from nowhere");
    const TextEffects& effects = Use<TextEffects>();
    for (const TextLayout::Letter& letter : layout.letters) {
        const float alpha = effects.ColorAt(letter.style, letter.pen.x).value_or(Color{}).a;
        const float height = letter.pen.y + effects.Lift(letter.style, letter.pen.x);
        Require(std::isfinite(layout.fontSize + letter.pen.x + height + alpha), "a letter has a place and a colour");
    }
}
