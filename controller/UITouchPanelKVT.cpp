/*
 * Turns the movement of one pressed finger into drag deltas, raised on a static event that every
 * panel shares. A press picks the finger and its starting position, and each update then compares
 * positions until the press ends. A second component listens to that event and switches off its
 * hint object.
 */
#include "controller/UITouchPanelKVT.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GestureExtensionKVT.h"

using namespace engine;

namespace SimpleCharacter {
namespace {

const Register<UITouchPanelKVT, TouchPanelTutorialKVT> classes;

/// Pixels between a press and the touch that is taken to have made it.
constexpr float PressReach = 20;
constexpr float LetGoSeconds = 0.1f;

}  // namespace

void UITouchPanelKVT::Describe(Fields<UITouchPanelKVT>& fields) {
    fields.Require<RectTransform>().Method("OnEndInput", &UITouchPanelKVT::OnEndInput);
}

Vec3 UITouchPanelKVT::GetTouchedPos() const {
    return NQExtension::GestureExtensionKVT::GetFingerPosition(touchedFingerID);
}

void UITouchPanelKVT::OnPointerDown(const PointerEvent& event) {
    resetTouch = true;
    isTouched = true;
    // Finds the finger by position, among the touches that began this frame within `PressReach` of
    // the press. If several qualify, the last in the list wins.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began || glm::distance(touch.position, event.position) > PressReach) continue;
        touchedFingerID = touch.id;
        Log::Info("Touched id: {}", touch.id);
    }
    lastTouchPosition = GetTouchedPos();
}

void UITouchPanelKVT::OnUpdate() {
    if (!isTouched) return;
    const Vec3 position = GetTouchedPos();
    const Vec2 moved = position - std::exchange(lastTouchPosition, position);
    // The order of the tests matters: a still frame does not spend `resetTouch`, so it is the
    // first real movement that is swallowed.
    if (moved != Vec2(0) && !std::exchange(resetTouch, false)) OnChangeInput.Raise(moved);
}

void UITouchPanelKVT::OnDisable() {
    tween::DelayedCall(this, LetGoSeconds, [this] { OnEndInput(); });
}

void TouchPanelTutorialKVT::Describe(Fields<TouchPanelTutorialKVT>& fields) {
    fields.Add("tutorial", &TouchPanelTutorialKVT::tutorial).Add("isOff", &TouchPanelTutorialKVT::isOff);
}

void TouchPanelTutorialKVT::OnStart() {
    UITouchPanelKVT::OnChangeInput.Add(this, [this] {
        // `isOff` is read at each movement, so a later change to it still counts.
        if (!isOff) tutorial->SetActive(false);
    });
}

}  // namespace SimpleCharacter
