/*
 * Paints a sprite or a rounded box, whole or partly filled, and plain textures. An image first
 * settles its area; a full one is then painted directly, while a partial one goes through the
 * straight or the round fill. Those set cuts on the painter and come back to the same PaintShape,
 * so the cuts have to be in place before it is called.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/BoxPainting.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<Image, RawImage> classes;

// Four lines on each axis bound nine cells, counted row by row from the lower left. Take a sprite
// 100 wide with rims of 20 and 30, on an area 200 wide at scale 1: the lines lie at 0, 20, 170 and
// 200, and in the picture at 0, 0.2, 0.7 and 1. Only the middle is stretched, from 50 to 150.
void PaintSliced(Painter& painter, const Sprite& sprite, Rect area, Color tint, float rimScale) {
    const Vec2 lowerRim{sprite.Border().x, sprite.Border().y};
    const Vec2 upperRim{sprite.Border().z, sprite.Border().w};
    const std::array at{area.min, area.min + lowerRim * rimScale, area.Max() - upperRim * rimScale, area.Max()};
    const std::array uv{Vec2(0), lowerRim / sprite.NativeSize(), 1.0f - upperRim / sprite.NativeSize(), Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y}};
    };
    for (int i = 0; i < 9; ++i) painter.AddRect(cell(at, i % 3, i / 3), tint, cell(uv, i % 3, i / 3));
}

void PaintSprite(Painter& painter, Sprite& sprite, Rect area, Color tint) {
    const Vec4 border = sprite.Border();
    const bool isSliced = border != Vec4(0);
    // Below 1 where the rims do not fit: rims of 20 and 30 in a width of 30 give 0.6, so they
    // shrink to 12 and 18 and just meet. The lower bound avoids a division by zero on an axis
    // without rims.
    const Vec2 room = area.size / glm::max(Vec2(border.x + border.z, border.y + border.w), 0.001f);
    const Vec2 stretch = area.size / sprite.NativeSize();
    // Without slicing the larger stretch counts, so that the raster is fine enough on both axes.
    const float scale = isSliced ? std::min({1.0f, room.x, room.y}) : std::max(stretch.x, stretch.y);
    const Painter::Space& space = painter.CurrentSpace();
    painter.UsePicture(space.isInWorld ? sprite : sprite.Raster(scale * space.pixelsPerUnit));
    isSliced ? PaintSliced(painter, sprite, area, tint, scale) : painter.AddRect(area, tint);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>().Add("sprite", &Image::sprite).Add("keepAspect", &Image::keepAspect);
    fields.Add("fill", &Image::fill).Add("fillAmount", &Image::fillAmount);
    fields.Add("radius", &Image::radius).Add("border", &Image::border).Add("borderColor", &Image::borderColor);
    fields.Add("gradient", &Image::gradient).Add("bottomColor", &Image::bottomColor);
    fields.Add("lip", &Image::lip).Add("gloss", &Image::gloss).Add("shadow", &Image::shadow);
}

void Image::SetNativeSize() {
    if (sprite) Rectangle().SetSize(sprite->NativeSize());
}

void Image::Paint(Painter& painter) const {
    const Rect area = Area();
    if (Tint().a <= 0 || fillAmount <= 0 || area.size.x <= 0 || area.size.y <= 0) return;
    if (fillAmount >= 1) return PaintShape(painter, area);
    const bool isRound = fill == Fill::Clockwise || fill == Fill::CounterClockwise;
    isRound ? PaintRoundFill(painter, area) : PaintStraightFill(painter, area);
}

Rect Image::Area() const {
    Rect area = Rectangle().LocalRect();
    if (!sprite || !keepAspect || sprite->Border() != Vec4(0)) return area;
    const Vec2 stretch = area.size / sprite->NativeSize();
    // The smaller stretch fits both ways: a sprite of 100 by 50 in a square of 200 becomes 200 by
    // 100, with 50 left free above and below.
    const Vec2 size = sprite->NativeSize() * std::min(stretch.x, stretch.y);
    return {area.Center() - size * 0.5f, size};
}

void Image::PaintShape(Painter& painter, Rect area) const {
    if (sprite) return PaintSprite(painter, *sprite, area, Highlighted(Tint()));
    // A copy, so that the highlight does not alter the image's own bottom colour.
    BoxLook look = *this;
    if (bottomColor) look.bottomColor = Highlighted(*bottomColor);
    PaintBox(painter, area, look, Highlighted(Tint()));
}

// A box 100 by 20 with radius 10 is never made shorter than 20. Filled to 0.5 it is simply painted
// 50 long; filled to 0.1 it is painted 20 long and cut off at 10. A sprite keeps its whole length
// and is always cut, so its picture is not squeezed.
void Image::PaintStraightFill(Painter& painter, Rect area) const {
    const int axis = fill == Fill::Right || fill == Fill::Left ? 0 : 1;
    const bool fromMin = fill == Fill::Right || fill == Fill::Up;
    const float whole = area.size[axis];
    const float filled = whole * fillAmount;
    // A box keeps its round end for as long as there is room for it.
    const float shortest = sprite ? whole : std::min({2 * radius, area.size.x, area.size.y});
    if (filled < shortest) {
        Painter::HalfPlane cut{area.min, Vec2(0)};
        cut.through[axis] += fromMin ? filled : whole - filled;
        cut.normal[axis] = fromMin ? -1 : 1;
        painter.SetCuts({cut});
    }
    area.size[axis] = std::max(filled, shortest);
    // Fills that grow towards the minimum stay attached to the far edge.
    if (!fromMin) area.min[axis] += whole - area.size[axis];
    PaintShape(painter, area);
}

// Cuts keep what lies on the side of their normal, and two together keep the overlap. Clockwise at
// 0.25 the hand's normal is (0, 1), which leaves the upper right quarter. More than half a turn is
// no such overlap, so the first half is painted whole and the rest in a second go: at 0.75 that is
// the lower left quarter.
void Image::PaintRoundFill(Painter& painter, Rect area) const {
    const float side = fill == Fill::Clockwise ? 1 : -1;
    const float angle = glm::radians(360 * fillAmount);
    const Painter::HalfPlane firstHalf{area.Center(), {side, 0}};
    const Painter::HalfPlane secondHalf{area.Center(), {-side, 0}};
    const Painter::HalfPlane behindHand{area.Center(), {-side * std::cos(angle), std::sin(angle)}};
    if (fillAmount > 0.5f) {
        painter.SetCuts({firstHalf});
        PaintShape(painter, area);
    }
    painter.SetCuts({fillAmount > 0.5f ? secondHalf : firstHalf, behindHand});
    PaintShape(painter, area);
}

void RawImage::Describe(Fields<RawImage>& fields) { fields.Include<Graphic>().Add("texture", &RawImage::texture); }

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    owned = std::move(value);
    // A null value clears both members, and Paint then draws nothing.
    texture = owned.get();
}

void RawImage::Paint(Painter& painter) const {
    if (!texture) return;
    painter.UsePicture(*texture);
    painter.AddRect(Rectangle().LocalRect(), Highlighted(Tint()));
}

}  // namespace engine
