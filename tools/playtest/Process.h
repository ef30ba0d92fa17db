#pragma once

#include <string>

namespace playtest {

/// A temporary folder, removed with all that it holds.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path;
};

/// The most memory that this process has held so far.
double PeakMegabytes();

}  // namespace playtest
