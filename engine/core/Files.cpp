#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace engine
