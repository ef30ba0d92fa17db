#pragma once

#include "engine/core/Color.h"

namespace engine {

class ShadowMap;

/// The light of one view.
struct Lighting {
    Vec3 toSun{0, 1, 0};
    Vec3 sun{0};  ///< What it adds to a surface that faces it.
    Vec3 ambient{1};
    float time = 0;                      ///< Seconds, for what moves on surfaces and in the sky.
    const ShadowMap* shadows = nullptr;  ///< Null if there are none.
};

}  // namespace engine
