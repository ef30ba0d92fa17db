/*
 * Presses an input action when a finger goes down and lists that finger, so that lifting it or
 * disabling the button releases the action.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/input/InputAction.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<OnScreenButton> classes;

}  // namespace

void OnScreenButton::Describe(Fields<OnScreenButton>& fields) {
    fields.Require<RectTransform>().Add("action", &OnScreenButton::action);
}

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
    action->Press();
    fingers.push_back(event.pointerId);
}

void OnScreenButton::OnPointerUp(const PointerEvent& event) {
    // A finger that OnDisable has let go is no longer listed, so lifting it later releases
    // nothing.
    if (std::erase(fingers, event.pointerId) > 0) action->Release();
}

void OnScreenButton::OnDisable() {
    for (; !fingers.empty(); fingers.pop_back()) action->Release();
}

}  // namespace engine
