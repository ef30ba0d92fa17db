#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

/// The value of a name in an expression. Throws `ContentError` for an unknown one.
using NameLookup = std::function<const Json&(std::string_view name)>;

/// Fills in every `${...}`. A text that is nothing but one becomes its value, of whatever type.
Json Substitute(std::string_view text, const NameLookup& lookUp);
/// The same, always as a text.
std::string SubstituteText(std::string_view text, const NameLookup& lookUp);

}  // namespace engine
