/*
 * Turns the outlines of a font into distance fields, packed into one atlas texture. `GlyphOf`
 * finds or measures a glyph, and `FieldOf` has its field made only when first asked. `AddField`
 * then flattens the outline into an `Edge`, measures the distance at each pixel and puts the
 * result at the next free corner. That corner and the shelf's height only move on, so no place in
 * the atlas is used twice.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::string_view FontFile = "../fonts/LeagueSpartan-Black.otf";
/// Its sides are powers of two, as the interface painter's rehearsal expects of letters.
constexpr Int2 AtlasSize{1024, 1024};

/// A glyph's edge as straight pieces, in the font's own units.
class Edge {
public:
    // FreeType hands `this` back to each step as `self`. A step returns 0 to go on, and the zeroed
    // shift and delta leave the coordinates as they are.
    explicit Edge(FT_Outline& outline) {
        FT_Outline_Funcs steps{};
        steps.move_to = [](const FT_Vector* to, void* self) {
            static_cast<Edge*>(self)->pen = Point(to);
            return 0;
        };
        steps.line_to = [](const FT_Vector* to, void* self) {
            static_cast<Edge*>(self)->LineTo(Point(to));
            return 0;
        };
        steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* self) {
            Edge& edge = *static_cast<Edge*>(self);
            // The same curve as a cubic: its control points lie two thirds of the way from each
            // end to the single one. From 0 with the control at 30, the first is at 20.
            edge.CurveTo(Lerp(Point(control), edge.pen, 1 / 3.0f), Lerp(Point(control), Point(to), 1 / 3.0f),
                         Point(to));
            return 0;
        };
        steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
            static_cast<Edge*>(self)->CurveTo(Point(first), Point(second), Point(to));
            return 0;
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }

    /// Positive inside.
    float DistanceTo(Vec2 point) const {
        float nearest = INFINITY;
        int winding = 0;
        for (const auto& [start, along, inverseSquare] : pieces) {
            const Vec2 offset = point - start;
            // Finds the nearest point of the piece, held between its ends. For (4, 3) and a piece
            // from (0, 0) to (10, 0) that is 0.4 along, with a squared distance of 9. The root
            // waits until the end.
            nearest = std::min(nearest, SqrLength(offset - along * Clamp01(glm::dot(offset, along) * inverseSquare)));
            // An end exactly on the row counts as above it, so a crossing where two pieces meet
            // counts once. Level pieces never cross, which also keeps the division below from
            // zero.
            const bool crossesRow = (offset.y < 0) != (offset.y < along.y);
            if (crossesRow && offset.x < along.x * offset.y / along.y) winding += along.y > 0 ? 1 : -1;
        }
        // Any winding but 0 is inside, so overlapping contours stay filled, while a hole that runs
        // the other way cancels out.
        return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
    }

private:
    struct Piece {
        Vec2 start;
        Vec2 along;
        float inverseSquare;  ///< Of its length.
    };

    static Vec2 Point(const FT_Vector* point) { return {point->x, point->y}; }

    void LineTo(Vec2 to) {
        // Whole numbers keep the winding count exact where two pieces meet.
        to = glm::round(to);
        // A piece without length would divide by zero.
        if (to != pen) pieces.push_back({pen, to - pen, 1 / SqrLength(to - pen)});
        pen = to;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        constexpr int Pieces = 8;
        // Kept aside, since `LineTo` moves the pen while the curve is still reckoned from its
        // start.
        const Vec2 from = pen;
        for (int i = 1; i <= Pieces; ++i) {
            const float t = static_cast<float>(i) / Pieces;
            const float u = 1 - t;
            LineTo(u * u * u * from + 3 * u * t * (u * first + t * second) + t * t * t * to);
        }
    }

    std::vector<Piece> pieces;
    Vec2 pen{0};
};

}  // namespace

struct Font::Face {
    Face() : bytes(Resources::ReadFile(FontFile).value_or("")) {
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        if (FT_Init_FreeType(&library) != 0 || FT_New_Memory_Face(library, data, std::ssize(bytes), 0, &handle) != 0) {
            Log::Error("The font {} cannot be read", FontFile);
        }
    }
    // Closes `handle` as well, since FreeType ends a library together with its faces.
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    /// Null if it cannot be read.
    FT_GlyphSlot Load(unsigned index) const {
        // Unscaled, so outline and metrics are in the font's units. The slot is the face's own,
        // and the next load overwrites it.
        return handle && FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE) == 0 ? handle->glyph : nullptr;
    }
    float UnitsPerSize() const { return handle->units_per_EM; }

    // FreeType makes no copy and reads from here as long as the face is open, so it must stay
    // unchanged.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
};

Font::Font() : face(std::make_unique<Face>()) {}
Font::~Font() = default;

Glyph& Font::GlyphOf(char32_t code) {
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    const unsigned index = FT_Get_Char_Index(face->handle, code);
    // Control characters become a space, and others without a glyph a '?'. The '?' itself is taken
    // even without one, which ends the recursion.
    if (index == 0 && code != '?') return GlyphOf(code < ' ' ? ' ' : '?');
    Glyph& glyph = glyphs[code];
    glyph.index = index;
    if (const FT_GlyphSlotRec* slot = face->Load(index)) {
        const FT_Glyph_Metrics& metrics = slot->metrics;
        const float units = face->UnitsPerSize();
        glyph.advance = static_cast<float>(metrics.horiAdvance) / units;
        // The bearing gives the top of the ink above the baseline, so less the height it gives the
        // bottom.
        glyph.ink = {Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / units,
                     Vec2(metrics.width, metrics.height) / units};
    }
    return glyph;
}

Rect Font::FieldOf(Glyph& glyph) {
    // An empty result is kept too, so a glyph that got no field isn't tried again.
    if (!glyph.inAtlas) glyph.inAtlas = AddField(glyph);
    return *glyph.inAtlas;
}

Texture& Font::Atlas() {
    if (!atlas) atlas = std::make_unique<Texture>(AtlasSize, Texture::Format::SingleChannel);
    return *atlas;
}

Rect Font::AddField(const Glyph& glyph) {
    // Loaded again, since the slot may hold another glyph by now.
    FT_GlyphSlot slot = face->Load(glyph.index);
    if (!slot || glyph.ink.size.x <= 0) return {};
    const Int2 size = glm::ceil((glyph.ink.size + 2 * Reach) * PixelsPerUnit);
    // Starts a new shelf above the tallest field of the full one: from (1000, 0) with a shelf
    // height of 70, a field 60 wide goes to (0, 70).
    if (nextCorner.x + size.x > AtlasSize.x) nextCorner = {0, nextCorner.y + std::exchange(shelfHeight, 0)};
    if (nextCorner.y + size.y > AtlasSize.y) return {};

    const Edge edge(slot->outline);
    const float units = face->UnitsPerSize();
    std::vector<std::uint8_t> field;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The middle of the pixel, counted from `Reach` outside the ink, so that the falling
            // distance has room on every side.
            const Vec2 point = glyph.ink.min - Reach + (Vec2(x, y) + 0.5f) / PixelsPerUnit;
            // The edge itself is stored as 128, `Reach` or more inside as 255, and as far outside
            // as 0.
            field.push_back(std::lround(255 * Clamp01(0.5f + edge.DistanceTo(point * units) / units / (2 * Reach))));
        }
    }
    Atlas().Update(nextCorner, size, field);
    shelfHeight = std::max(shelfHeight, size.y);
    // Gives the old corner and moves the next one right by the field's width.
    return {std::exchange(nextCorner, nextCorner + Int2(size.x, 0)), size};
}

}  // namespace engine
