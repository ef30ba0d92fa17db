/*
 * Provides a uniquely named temporary folder that lives as long as its owner, and the peak memory
 * of the process.
 */
#include "tools/playtest/Process.h"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace playtest {

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "playtest-XXXXXX") {
    // `mkdtemp` writes the unique name over the X's in place.
    if (!mkdtemp(path.data())) throw std::runtime_error("could not make " + path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts `ru_maxrss` in kilobytes: 2048 gives 2.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace playtest
