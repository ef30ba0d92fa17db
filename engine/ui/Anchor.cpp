/*
 * Turns an `Align` into a fraction of a rectangle, and JSON into a `Margin`.
 */
#include "engine/ui/Anchor.h"

#include "engine/content/Fields.h"

namespace engine {

Vec2 FractionOf(Align align) {
    // Relies on the order of `Align`, three to a row from the top: `Right` is 5, so row 1 and
    // column 2 give (1, 0.5).
    const int row = static_cast<int>(align) / 3;
    const int column = static_cast<int>(align) % 3;
    return Vec2(column, 2 - row) * 0.5f;
}

Margin Margin::FromJson(const Json& json) {
    if (json.IsArray() && json.AsArray().size() == 4) {
        const Vec4 sides = Decode<Vec4>(json);
        return {sides.x, sides.y, sides.z, sides.w};
    }
    const Vec2 sides = Decode<Vec2>(json);
    return {sides.x, sides.y, sides.x, sides.y};
}

}  // namespace engine
