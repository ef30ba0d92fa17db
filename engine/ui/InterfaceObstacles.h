#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Graphic;
class Interface;
class SceneObject;
struct Surroundings;

/// What the interface shows on a camera's screen, in pixels, for what stands in the world to keep clear of.
class InterfaceObstacles {
public:
    /// Looks over every canvas on the camera's screen.
    void Gather(const Interface& interface, const Camera& camera);

    /// What is painted on the canvases that do not follow the world (the HUD and the screens): a label by its text.
    std::span<const Rect> Painted() const { return painted; }
    /// What is painted on the canvases that follow the world: its buttons.
    std::span<const Rect> OverTheWorld() const { return overTheWorld; }

    /// The buttons and other controls of the canvases that do not follow the world, as far as they take fingers; but
    /// for those that have gone since, as with a popup that has closed.
    void AddControls(std::vector<Rect>& into) const;
    /// Of what is painted on those canvases, what meets the area and has not gone since.
    void AddPainted(const Rect& area, std::vector<Rect>& into) const;

private:
    void AddIn(const SceneObject& object, const Surroundings& around, bool isOverTheWorld);

    std::vector<Rect> painted;
    std::vector<Ref<const Graphic>> paintedBy;
    std::vector<Rect> controls;
    std::vector<Ref<const SceneObject>> controlsOf;
    std::vector<Rect> overTheWorld;
};

}  // namespace engine
