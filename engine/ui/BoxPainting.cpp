/*
 * Paints a rounded box from the outside in, as bands between one contour and the next. `PaintBox`
 * derives the contours of border, lip and face from the area, and one `ContourPainter` joins them,
 * remembering the last contour so that each step starts where the one before ended. Shadow and
 * gloss use the same painter but begin anew, so a begin must come before any step or fill. Soft
 * edges are bands one pixel wide, over which the colour or its alpha changes.
 */
#include "engine/ui/BoxPainting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Anchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr int MostCornerSteps = 16;
constexpr Color ShadowColor{0.08f, 0.04f, 0.2f, 0.3f};

/// Darker and more saturated, since plain darkening turns yellow to mud.
Color Deepened(Color color, float amount) {
    // Cubing lowers weak channels more than strong ones, 0.9 to 0.729 but 0.5 to 0.125, and that
    // raises the saturation. An amount of 0 keeps the colour.
    const Vec3 rgb = color.Rgb();
    const Vec3 deep = glm::mix(rgb, rgb * rgb * rgb * Vec3(0.55f, 0.44f, 0.52f), amount);
    return {deep.r, deep.g, deep.b, color.a};
}

/// The outline of a rounded rectangle, coloured from its top to its bottom.
struct Contour {
    Contour Inset(float by) const { return Inset(Margin{by, by, by, by}); }

    /// The corners stay concentric with the sides.
    Contour Inset(Margin by) const {
        const Rect inner = by.Inside(area);
        // Margins wider than the area leave a contour of no size at its middle, not one turned
        // inside out. Negative margins make it grow.
        const Vec2 size = glm::max(inner.size, 0.0f);
        // A radius of 10 becomes 6 when inset by 4, and 12 when grown by 2. A sharp corner stays
        // sharp even when grown. Only the left margin counts here.
        const float rounding = radius > 0 ? std::clamp(radius - by.left, 0.0f, std::min(size.x, size.y) / 2) : 0;
        return {{inner.Center() - size * 0.5f, size}, rounding, top, bottom};
    }

    Contour In(Color upper, Color lower) const { return {area, radius, upper, lower}; }
    Contour In(Color color) const { return In(color, color); }
    Contour Clear() const { return In(top.WithAlpha(0), bottom.WithAlpha(0)); }

    Rect area;
    float radius = 0;
    Color top;
    Color bottom;
};

/// Paints contours that all have the same number of points.
class ContourPainter {
public:
    ContourPainter(Painter& painter, float radius) : painter(painter) {
        const float pixels = radius * painter.CurrentSpace().pixelsPerUnit;
        // A radius of 16 pixels gives 5.2, so 6 steps a corner, and none at all still gives 1. The
        // upper limit is what `arc` has room for.
        steps = static_cast<int>(std::clamp(std::ceil(std::sqrt(pixels) * 1.3f), 1.0f, float{MostCornerSteps}));
        for (int i = 0; i <= steps; ++i) {
            const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(steps);
            arc[i] = {std::sin(angle), std::cos(angle)};
        }
    }

    /// Paints the band from the last contour to this one.
    void StepTo(const Contour& next) {
        const int count = PointCount();
        for (int i = 0; i < count; ++i) {
            // The last point joins the first again, which closes the ring.
            const int after = (i + 1) % count;
            painter.AddQuad({PointOn(last, i), PointOn(last, after), PointOn(next, after), PointOn(next, i)});
        }
        last = next;
    }

    void Begin(const Contour& contour) { last = contour; }

    /// Begins with the smooth edge of that contour.
    void BeginSmoothly(const Contour& contour) {
        // The fade runs from half a pixel outside to half a pixel inside, so the edge seems to lie
        // on the contour itself. `Clear` keeps the colour and drops only the alpha, so the fade
        // doesn't darken.
        Begin(contour.Inset(-Pixel() / 2).Clear());
        StepTo(contour.Inset(Pixel() / 2));
    }

    void FillInside() {
        const int end = PointCount() - 1;
        // Pairs points from both ends of the list, which gives strips across the box from top to
        // bottom. Eight points make the quads 0-1-6-7, 1-2-5-6 and 2-3-4-5.
        for (int i = 0; i < end / 2; ++i) {
            painter.AddQuad(
                {PointOn(last, i), PointOn(last, i + 1), PointOn(last, end - i - 1), PointOn(last, end - i)});
        }
    }

    float Pixel() const { return 1 / painter.CurrentSpace().pixelsPerUnit; }

private:
    int PointCount() const { return 4 * (steps + 1); }

    /// Clockwise from the top of the upper right corner.
    Painter::Point PointOn(const Contour& contour, int index) const {
        const int corner = index / (steps + 1);
        const int step = index % (steps + 1);
        const Vec2 side{corner < 2 ? 1 : -1, corner == 0 || corner == 3 ? 1 : -1};
        // Every other corner runs through the arc backwards, or the points would not go round in
        // one direction.
        const Vec2 direction = arc[corner % 2 == 0 ? step : steps - step];
        const Vec2 offset = side * (contour.area.size * 0.5f + (direction - 1.0f) * contour.radius);
        // A contour without height takes the middle colour, as there is nothing to divide by.
        const float height = contour.area.size.y > 0 ? 0.5f + offset.y / contour.area.size.y : 0.5f;
        return {contour.area.Center() + offset, Lerp(contour.bottom, contour.top, height)};
    }

    Painter& painter;
    int steps = 1;
    std::array<Vec2, MostCornerSteps + 1> arc;
    Contour last;
};

void PaintShadow(ContourPainter& rings, const Contour& box, float fall) {
    // Starts half a pixel inside the box, where its own soft edge ends, so no gap shows between
    // them. The shadow fades with the tint's alpha.
    const Contour edge = box.In(ShadowColor.WithAlpha(ShadowColor.a * box.top.a)).Inset(rings.Pixel() / 2);
    const Contour core = edge.Inset(Margin{.bottom = -fall * 0.7f});
    rings.Begin(edge);
    rings.StepTo(core);
    // With a fall of 10 the core reaches 7 below the box, and the fade 7 further, 5 to each side
    // and 1 above.
    rings.StepTo(core.Inset(Margin{-fall * 0.5f, -fall * 0.1f, -fall * 0.5f, -fall * 0.7f}).Clear());
}

void PaintGloss(ContourPainter& rings, const Contour& face, float strength) {
    // A face of 200 by 100 with radius 20 gets a rim of 7 and sides of 10.6. With 52 left free
    // below, the gloss is 41 high.
    const float rim = std::min(face.area.size.x, face.area.size.y) * 0.07f;
    const float side = rim + face.radius * 0.18f;
    const float alpha = strength * face.top.a;
    rings.BeginSmoothly(face.Inset(Margin{side, rim, side, face.area.size.y * 0.52f})
                            .In(colors::White.WithAlpha(alpha), colors::White.WithAlpha(alpha * 0.25f)));
    rings.FillInside();
}

}  // namespace

void PaintBox(Painter& painter, Rect area, const BoxLook& look, Color tint) {
    const Color lower = look.bottomColor ? look.bottomColor->WithAlpha(look.bottomColor->a * tint.a) : tint;
    const float radius = std::clamp(look.radius, 0.0f, std::min(area.size.x, area.size.y) / 2);
    const Contour box{area, radius, tint, Deepened(lower, look.gradient)};
    painter.UseColors();
    ContourPainter rings(painter, radius);
    const float halfPixel = rings.Pixel() / 2;
    if (look.shadow > 0) PaintShadow(rings, box, look.shadow);

    const Contour inside = box.Inset(look.border);
    // The face ends above the inside's lower edge by the height of the lip, but shares its other
    // three sides.
    const Contour face = inside.Inset(Margin{.bottom = look.lip});
    const Color lip = Deepened(box.bottom, 0.45f);
    // What the border has to blend into: the lip's colour if there is one, or else the face's own.
    const Contour rim = look.lip > 0 ? inside.In(lip) : inside;
    if (look.border > 0) {
        // The default is made opaque because the tint's alpha is multiplied in below. Otherwise a
        // tint at 0.5 would give a border at 0.25.
        const Color border = look.borderColor.value_or(Deepened(tint, 1).WithAlpha(1));
        rings.BeginSmoothly(box.In(border.WithAlpha(border.a * tint.a)));
        // Stops half a pixel short of the inside, so that the next step blends border into rim
        // over one pixel.
        rings.StepTo(inside.In(border.WithAlpha(border.a * tint.a)).Inset(-halfPixel));
        rings.StepTo(rim.Inset(halfPixel));
    } else {
        rings.BeginSmoothly(rim);
    }
    if (look.lip > 0) {
        // At the top and the sides this contour lies on the last one and the band has no width, so
        // the lip shows only at the bottom. The step after it blends lip into face over one pixel.
        rings.StepTo(face.In(lip).Inset(halfPixel));
        rings.StepTo(face.Inset(3 * halfPixel));
    }
    rings.FillInside();
    if (look.gloss > 0) PaintGloss(rings, face, look.gloss);
}

}  // namespace engine
