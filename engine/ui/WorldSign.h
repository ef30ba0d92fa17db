#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// How a label or a canvas shows itself when it stands in the world.
struct WorldSign {
    /// How much of it shows at that distance from the camera.
    float Fade(float distance) const {
        constexpr float Coming = 1.5f;  ///< Metres over which it comes, out from `goneWithin`.
        const float near = (distance - goneWithin) / Coming;
        const float far = (fadeFar - distance) / std::max(fadeFar - fadeNear, 0.001f);
        return std::clamp(near, 0.0f, 1.0f) * std::clamp(far, 0.0f, 1.0f) * seeThrough;
    }

    bool billboard = false;  ///< Drawn facing the camera, however its object is turned.
    float fadeNear = 30;     ///< Whole from a step past `goneWithin` up to this distance,
    float fadeFar = 40;      ///< and gone from this one on.
    float goneWithin = 5;    ///< Of the camera, where it would fill much of the picture unless it is kept small.
    float seeThrough = 1;    ///< Less while what it stands on is seen through, as a prop in the camera's way is.
};

/// How a label in the world gives way to what matters more, as `WorldSigns` worked it out for the main camera.
struct SignPlacement {
    /// Where a point of the label's drawing ends up once it is shrunk.
    Vec3 Shrunk(Vec3 point) const { return about + (point - about) * scale; }

    float alpha = 1;        ///< Less while it gives way.
    float scale = 1;        ///< Less where it would look too tall,
    Vec3 about{0};          ///< about the foot of its sign, so that the lines of one sign keep together.
    std::int64_t pass = 0;  ///< When it was last placed.
};

}  // namespace engine
