/*
 * Holds the viewer's settings and their defaults, which Options::Parse overwrites and Studio
 * reads.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What the command line asks for.
struct Options {
    /// Throws `std::invalid_argument` with what is wrong.
    static Options Parse(std::span<char*> arguments);
    static const char* const Usage;

    std::vector<std::string> paths;
    std::string out = "view.png";
    // If empty, a scene keeps the screen's size, and a sheet derives the size of its cells from
    // how many there are.
    std::optional<engine::Int2> size;
    std::optional<engine::Vec3> from;
    engine::Vec3 to{0};
    std::vector<float> yaws{30};
    float pitch = 18;
    float fieldOfView = 60;
    float seconds = 0;
    int quality = 1;
    std::vector<std::string> materials;
    std::string light = "Templates/Environment/Daylight";
    int timedFrames = 0;
    bool gizmos = false;
};
