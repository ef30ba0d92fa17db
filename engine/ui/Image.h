#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
class Texture;

/// The way a partly filled image grows. The round ones begin at the top.
enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// The look of an image that has no sprite. Lengths are canvas units; the colours that are not given follow the tint.
struct BoxLook {
    float radius = 0;  ///< At most half the shorter side is used, which makes a pill or a disc.
    float border = 0;
    std::optional<Color> borderColor;
    float gradient = 0;  ///< From 0 to 1: how much darker the bottom is.
    std::optional<Color> bottomColor;
    float lip = 0;     ///< The height of a darker edge along the bottom, which makes it look thick.
    float gloss = 0;   ///< From 0 to 1: the strength of a shine on the upper half.
    float shadow = 0;  ///< How far a soft shadow falls.
};

/// A sprite, or without one a rounded box, in its tint. A sprite that has a border is sliced.
class Image : public Graphic, public BoxLook {
public:
    static void Describe(Fields<Image>& fields);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }
    /// Makes the rectangle as large as the sprite, if there is one.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void Paint(Painter& painter) const override;

    Fill fill = Fill::Right;
    bool keepAspect = true;  ///< A sprite that is not sliced is fitted into the rectangle, not stretched.

private:
    /// Where it is drawn when it is full.
    Rect Area() const;
    void PaintShape(Painter& painter, Rect area) const;
    void PaintStraightFill(Painter& painter, Rect area) const;
    void PaintRoundFill(Painter& painter, Rect area) const;

    Ref<Sprite> sprite;
    float fillAmount = 1;
};

/// A whole texture, stretched over the rectangle. With none it shows nothing.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    Ref<Texture> GetTexture() const { return texture; }
    /// Keeps the texture alive for as long as it shows it.
    void SetTexture(std::shared_ptr<Texture> value);

    void Paint(Painter& painter) const override;

private:
    Ref<Texture> texture;
    std::shared_ptr<Texture> owned;
};

}  // namespace engine
