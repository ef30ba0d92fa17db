#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

class Texture;

/// Lengths are shares of the font size.
struct Glyph {
    unsigned index = 0;
    float advance = 0;
    Rect ink;                     ///< From the pen on the base line. Empty for a space.
    std::optional<Rect> inAtlas;  ///< In pixels, with `Font::Reach` all round; none until it is first drawn.
};

/// The game's typeface. Each glyph is drawn from a field of distances to its edge, which stays crisp at any size.
class Font final : public System {
public:
    /// How far from a glyph's edge its field tells distances: it reads 0 that far outside, and 1 that far inside.
    static constexpr float Reach = 0.1875f;
    static constexpr float PixelsPerUnit = 64;

    Font();
    ~Font() override;

    /// A question mark stands in for one that the font lacks.
    Glyph& GlyphOf(char32_t code);
    float CapHeight() { return GlyphOf('H').ink.size.y; }

    /// Where the glyph's field lies in the atlas. Empty if it has no ink, or the atlas is full.
    Rect FieldOf(Glyph& glyph);
    Texture& Atlas();

private:
    struct Face;

    Rect AddField(const Glyph& glyph);

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unique_ptr<Texture> atlas;
    Int2 nextCorner{0};
    int shelfHeight = 0;
};

}  // namespace engine
