/*
 * Passes the presses of an area on to a joystick and raises one move vector in each update. A
 * stick must be bound before either, because both use it. A press moves the stick, shows it and
 * then hands it the event, while drags are handed straight on. Disabling the area and changes of
 * focus or pause take the same path as a release.
 */
#include "controller/ControlPositionJoyStickKVT.h"

#include "controller/JoystickKVT.h"
#include "engine/input/InputAction.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<ControlPositionJoyStickKVT> classes;
}

void ControlPositionJoyStickKVT::Describe(Fields<ControlPositionJoyStickKVT>& fields) {
    fields.Require<RectTransform>()
        .Add("_mJoyStick", &ControlPositionJoyStickKVT::_mJoyStick)
        .Add("disableWhenNotUse", &ControlPositionJoyStickKVT::disableWhenNotUse)
        .Add("tutorial", &ControlPositionJoyStickKVT::tutorial);
}

void ControlPositionJoyStickKVT::SetMainJoyStick(Ref<JoystickKVT> stick) {
    // The old stick must let go of this object, or its presses would still reach the callbacks
    // here.
    if (_mJoyStick) {
        _mJoyStick->OnPointerUpCallBack.Remove(this);
        _mJoyStick->OnPointerDownCallBack.Remove(this);
        _mJoyStick->OnDragCallBack.Remove(this);
    }
    _mJoyStick = stick;
    JoyStickRect = stick->GetComponent<RectTransform>();
    _mCamera = Camera::Main();
    _mCanvas = Object().GetComponentInParent<Canvas>();
    _mCanvasRect = _mCanvas ? &_mCanvas->Rectangle() : nullptr;

    stick->OnPointerUpCallBack.Add(this, &ControlPositionJoyStickKVT::OnPointerUpCallback);
    stick->OnPointerDownCallBack.Add(this, &ControlPositionJoyStickKVT::OnPointerDownCallback);
    stick->OnDragCallBack.Add(this, &ControlPositionJoyStickKVT::OnDragCallback);
    Init();
    stick->SetUp();
    stick->Object().SetActive(!disableWhenNotUse);
}

void ControlPositionJoyStickKVT::OnCreate() {
    JoyStickParent = GetComponent<RectTransform>();
    SetMainJoyStick(_mJoyStick);
    moveInput = InputAction::Find("Move");
}

void ControlPositionJoyStickKVT::OnUpdate() {
    // Any deflection of the action counts as full: (0.3, 0) becomes (1, 0). The stick's value is
    // passed on as it is.
    const Vec2 action = Normalized(moveInput->Value());
    OnChangeMoveInput.Raise(action != Vec2(0) ? action : _mJoyStick->Direction());
}

void ControlPositionJoyStickKVT::OnPointerDown(const PointerEvent& event) {
    OnStartTouch.Raise();
    // Moved before the press is passed on, since the stick measures the finger from where its
    // background is at that moment.
    JoyStickRect->SetAnchoredPosition(JoyStickParent->ScreenToLocal(event.position));
    // Shown first: a stick that has been hidden may not know where it is.
    _mJoyStick->Object().SetActive(true);
    _mJoyStick->OnPointerDown(event);
    if (tutorial) tutorial->SetActive(false);
}

void ControlPositionJoyStickKVT::OnDrag(const PointerEvent& event) { _mJoyStick->OnDrag(event); }

void ControlPositionJoyStickKVT::OnPointerUp(const PointerEvent& event) {
    // Disabling, focus and pause also lead here, so there may be no press and no stick.
    if (!_mJoyStick) return;
    // This zeroes the stick's input, so that a press cut short does not keep the character
    // walking.
    _mJoyStick->OnPointerUp(event);
    _mJoyStick->Object().SetActive(!disableWhenNotUse);
}

}  // namespace SimpleCharacter
