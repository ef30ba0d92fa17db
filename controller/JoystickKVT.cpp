/*
 * Turns the finger's distance from the middle of a background into a vector of at most length 1.
 * `SetUp` has to run first, because drags do nothing without the canvas it finds. A press counts
 * as a drag at once. Each drag measures, drops an unused axis, applies the dead zone and then
 * places the handle; a release returns both vector and handle to the middle. Snapping leaves the
 * vector alone and is worked out when an axis is read.
 */
#include "controller/JoystickKVT.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace SimpleCharacter {
namespace {

const Register<JoystickKVT, FixedJoystickKVT> classes;

/// Half of one of eight sectors, in degrees.
constexpr float HalfSector = 22.5f;
constexpr Vec2 Middle{0.5f};

}  // namespace

void JoystickKVT::Describe(Fields<JoystickKVT>& fields) {
    fields.Require<RectTransform>()
        .Add("handleRange", &JoystickKVT::handleRange)
        .Add("deadZone", &JoystickKVT::deadZone)
        .Add("axisOptions", &JoystickKVT::axisOptions)
        .Add("snapX", &JoystickKVT::snapX)
        .Add("snapY", &JoystickKVT::snapY)
        .Add("background", &JoystickKVT::background)
        .Add("handle", &JoystickKVT::handle);
}

float JoystickKVT::Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }

float JoystickKVT::Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

float JoystickKVT::SnapFloat(float value, SimpleCharacter::AxisOptions snapAxis) const {
    if (axisOptions == AxisOptions::Both) {
        // Here 0 is level and 90 upright. At 10 degrees above right, the vertical axis gives 0 and
        // the horizontal 1; at 30 degrees both give 1, a diagonal.
        const float fromLevel = std::abs(AngleBetween({input, 0}, axis::Up) - 90);
        if (snapAxis == AxisOptions::Horizontal ? fromLevel > 90 - HalfSector : fromLevel < HalfSector) return 0;
    }
    return glm::sign(value);
}

void JoystickKVT::SetUp() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetComponent<RectTransform>();
    canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");

    background->SetPivot(Middle);
    handle->SetAnchors(Middle, Middle);
    handle->SetPivot(Middle);
    handle->SetAnchoredPosition({0, 0});
}

Vec2 JoystickKVT::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    const Rect area = baseRect->LocalRect();
    // Takes away the point where the background is anchored: in an area from -100 to 100 with the
    // anchor at 0, the middle becomes 100.
    return baseRect->ScreenToLocal(screenPoint) - (area.min + area.size * background->AnchorMax());
}

void JoystickKVT::OnPointerDown(const PointerEvent& event) {
    OnPointerDownCallBack.Raise();
    OnDrag(event);
}

void JoystickKVT::OnDrag(const PointerEvent& event) {
    // Raised before the input changes, so listeners still read the previous one.
    OnDragCallBack.Raise();
    if (!canvas) return;
    cam = canvas->Mode() == RenderMode::Camera ? canvas->ViewCamera() : nullptr;

    const Vec2 radius = background->Size() * 0.5f;
    // The scale turns the radius into pixels: with a radius of 100 and a scale of 2, a finger 100
    // pixels to the right gives 0.5.
    input = (event.position - background->ScreenPosition()) / (radius * canvas->ScaleFactor());
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    HandleInput(glm::length(input), Normalized(input), radius, cam);
    handle->SetAnchoredPosition(radius * input * handleRange);
}

void JoystickKVT::HandleInput(float magnitude, Vec2 normalised, Vec2, Ref<Camera>) {
    // What passes the dead zone is not rescaled: with a zone of 0.2, a push of 0.2 gives 0 and one
    // of 0.3 stays 0.3.
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = Vec2(0);
    }
}

void JoystickKVT::OnPointerUp(const PointerEvent&) {
    OnPointerUpCallBack.Raise();
    input = Vec2(0);
    handle->SetAnchoredPosition({0, 0});
}

}  // namespace SimpleCharacter
