#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace NQExtension::ColorExtensionKVT {

/// "#RRGGBBAA"
std::string ToHexaCode(engine::Color color);
engine::Color ToColor(std::string_view hex, engine::Color fallback);
bool SameHexaCode(engine::Color a, engine::Color b);
/// From the other side of the hue circle.
engine::Color GetOppositeColor(engine::Color color);

}  // namespace NQExtension::ColorExtensionKVT
