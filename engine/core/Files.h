#pragma once

#include <optional>
#include <string>

namespace engine {

/// None if there is no such file or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
