#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// What the canvas groups and clips on and above an object make of it.
struct Surroundings {
    static Surroundings Of(const SceneObject& object);

    /// Those of a child, if these are its parent's.
    Surroundings Entering(const SceneObject& child) const;
    /// What the clips and the screen leave of a rectangle in pixels; none if nothing.
    std::optional<Rect> Cut(Rect area) const;

    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  ///< In pixels.
};

}  // namespace engine
