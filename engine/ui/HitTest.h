#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

/// What a player would see and touch. Points are screen pixels. None of it needs a window.
namespace engine::HitTest {

/// The topmost object there that stops fingers: one with a pointer handler, or a graphic that is a raycast target.
Ref<SceneObject> ObjectAt(Vec2 point);
/// The object whose press handlers a finger there would reach.
Ref<SceneObject> PressedAt(Vec2 point);

/// The part of the object's rectangle that is on the screen and not clipped.
/// None if there is no such part, or the object is inactive, faded out or on no canvas.
std::optional<Rect> VisibleRect(const SceneObject& object);
/// A point at which a finger lands on the object or one below it. None if it is hidden or covered.
std::optional<Vec2> ReachablePoint(const SceneObject& object);

/// The texts of the labels in view, on canvases and in the world, without tags. One may lie behind something.
std::vector<std::string> VisibleTexts();

}  // namespace engine::HitTest
