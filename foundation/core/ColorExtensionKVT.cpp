/*
 * Converts colours to and from hex text, and judges sameness by that text, so colours that differ
 * by less than its digits show count as equal.
 */
#include "foundation/core/ColorExtensionKVT.h"

namespace NQExtension::ColorExtensionKVT {

using namespace engine;

std::string ToHexaCode(Color color) { return "#" + color.HexRgba(); }

Color ToColor(std::string_view hex, Color fallback) { return Color::Parse(hex).value_or(fallback); }

bool SameHexaCode(Color a, Color b) { return a.HexRgba() == b.HexRgba(); }

Color GetOppositeColor(Color color) {
    Vec3 hsv = color.ToHsv();
    // Half a turn, wrapped into 0 to 1: a hue of 0.75 becomes 0.25.
    hsv.x = glm::fract(hsv.x + 0.5f);
    return Color::FromHsv(hsv, color.a);
}

}  // namespace NQExtension::ColorExtensionKVT
