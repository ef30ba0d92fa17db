#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Canvas;
class InputAction;
class RectTransform;
}  // namespace engine

namespace SimpleCharacter {

class JoystickKVT;

/// An area in which a press puts the stick under the finger, and the one source of move input: the action "Move"
/// at full speed, or else the stick. The stick is its child, anchored at the area's pivot.
class ControlPositionJoyStickKVT : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    /// Before the controller, so that it moves in the frame of the input.
    static constexpr int UpdateOrder = -10;

    static void Describe(engine::Fields<ControlPositionJoyStickKVT>& fields);

    void SetMainJoyStick(engine::Ref<JoystickKVT> stick);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { OnPointerUp({}); }
    void OnFocus(bool) override { OnPointerUp({}); }
    void OnPause(bool) override { OnPointerUp({}); }

    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    /// Each frame while an area is active, also with zero. X is right and Y is forward.
    static inline engine::Event<engine::Vec2> OnChangeMoveInput;
    static inline engine::Event<> OnStartTouch;

protected:
    /// When a stick has been bound.
    virtual void Init() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnPointerDownCallback() {}
    virtual void OnDragCallback() {}

    engine::Ref<engine::Canvas> _mCanvas;
    engine::Ref<engine::RectTransform> _mCanvasRect;
    engine::Ref<engine::Camera> _mCamera;

private:
    engine::Ref<JoystickKVT> _mJoyStick;
    bool disableWhenNotUse = false;
    engine::Ref<engine::SceneObject> tutorial;  ///< A hint that the first touch hides.
    engine::Ref<engine::RectTransform> JoyStickParent;
    engine::Ref<engine::RectTransform> JoyStickRect;
    engine::Ref<engine::InputAction> moveInput;
};

}  // namespace SimpleCharacter
