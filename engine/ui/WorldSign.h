#pragma once

namespace engine {

/// How a label or a canvas shows itself when it stands in the world.
struct WorldSign {
    bool billboard = false;  ///< Drawn facing the camera, however its object is turned.
    float fadeNear = 30;     ///< Whole from a few steps before the camera up to this distance,
    float fadeFar = 40;      ///< and gone from this one on.
};

}  // namespace engine
