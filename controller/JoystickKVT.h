#pragma once

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace SimpleCharacter {

enum class AxisOptions { Both, Horizontal, Vertical };

/// A stick on the screen: a handle that follows a finger within its background.
class JoystickKVT : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    static void Describe(engine::Fields<JoystickKVT>& fields);

    /// The deflection, snapped where asked: X is right, Y is up, and without snapping the length is at most 1.
    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const;
    float Vertical() const;

    /// How far the handle travels, in radii of the background.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    /// A deflection up to this counts as none.
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }
    SimpleCharacter::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(SimpleCharacter::AxisOptions value) { axisOptions = value; }
    /// A snapped axis reads -1, 0 or 1; both together give eight directions.
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    virtual void SetUp();
    /// The anchored position that would put the background on that point.
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPoint) const;

    void OnCreate() override { SetUp(); }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    engine::Event<> OnPointerUpCallBack;
    engine::Event<> OnDragCallBack;
    engine::Event<> OnPointerDownCallBack;

protected:
    /// Brings `input` within its limits.
    virtual void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius,
                             engine::Ref<engine::Camera> camera);

    engine::Vec2 input{0};

private:
    float SnapFloat(float value, SimpleCharacter::AxisOptions snapAxis) const;

    float handleRange = 1;
    float deadZone = 0;
    SimpleCharacter::AxisOptions axisOptions = SimpleCharacter::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> baseRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> cam;
};

/// One that stays where content put it.
class FixedJoystickKVT : public JoystickKVT {};

}  // namespace SimpleCharacter
