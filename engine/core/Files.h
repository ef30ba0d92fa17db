#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace engine {

/// None if there is no such file or it cannot be read. Only a plain file is read: a pipe or a device in its place
/// would keep the caller waiting, or never end. Reads no more than `mostBytes`.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

}  // namespace engine
