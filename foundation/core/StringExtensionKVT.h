#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace NQExtension::StringExtensionKVT {

/// "<color=#RRGGBB>text</color>"
std::string GetColorText(std::string_view text, engine::Color color);
/// "<tag>text</tag>"
std::string AddTag(std::string_view text, std::string_view tag);

std::string Loop(std::string_view text, int count);
/// One `fill` for each character that the text is short of `maxLength`.
std::string FillBefore(std::string_view text, std::string_view fill, int maxLength);
std::string FillAfter(std::string_view text, std::string_view fill, int maxLength);

/// With a line break for each underscore.
std::string BreakLines(std::string text);

}  // namespace NQExtension::StringExtensionKVT
