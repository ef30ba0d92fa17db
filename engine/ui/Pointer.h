#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// Each finger is followed by itself. Its events go to the enabled handlers of the nearest object, from the one it
/// landed on upward, that has a handler of their kind; and they stay with that object until it lifts.
namespace engine {

class Camera;
class SceneObject;

/// Positions are screen pixels.
struct PointerEvent {
    int pointerId = -1;  ///< The id of the touch.
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame; for `OnBeginDrag`, since the press.
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};  ///< Notches of the wheel; positive is away from the player.
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The finger lifted, or began to drag another object.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the finger lifted over this object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// Whether the drag begins with the first move, and not only once the finger has clearly left its place.
    virtual bool DragsAtOnce() const { return false; }
    /// At the press, after `OnPointerDown`.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moved, also in that of `OnBeginDrag`.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;

    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Has a say on every hit on or below its object, and on each graphic that names it as its `raycastFilter`.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;

    /// False lets the finger through.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera> camera) = 0;
};

}  // namespace engine
