#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace engine {

class ResourceStore;

/// The JSON of a file with every `from`, `${...}` and `repeat` worked out, and every "@path" made to start at the
/// top of the result as "@/path". Throws `ContentError`.
Json ExpandFile(ResourceStore& store, std::string_view path);

}  // namespace engine
