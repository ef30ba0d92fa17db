#pragma once

#include "engine/core/Math.h"

namespace engine {

class Json;

/// One of the nine notable points of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the lower left to (1, 1) at the upper right.
Vec2 FractionOf(Align align);

/// What a rectangle holds on to in its parent: a point, the whole of it, or a band from side to side.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Stretch, StretchTop, StretchBottom, StretchLeft, StretchRight, StretchX, StretchY,
};
// clang-format on

/// Distances inward from the edges of a rectangle.
struct Margin {
    /// One number, [horizontal, vertical], or [left, top, right, bottom].
    static Margin FromJson(const Json& json);

    Vec2 LowerLeft() const { return {left, bottom}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect outer) const { return {outer.min + LowerLeft(), outer.size - Total()}; }

    float left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace engine
