/*
 * Shrinks a button while it is held and lets it grow back afterwards. Pointer events only set
 * isPressed; OnLateUpdate reads it and moves the scale a step toward the goal, so press and
 * release share one path. A click also raises a static event and may play a sound.
 */
#include "foundation/gui/ButtonScaleKVT.h"

#include "engine/ui/Graphic.h"
#include "foundation/audio/AudioManager.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<ButtonScaleKVT> classes;

void ButtonScaleKVT::Describe(Fields<ButtonScaleKVT>& fields) {
    fields.Include<Button>()
        .Add("muteClickSound", &ButtonScaleKVT::muteClickSound)
        .Add("zoomInScale", &ButtonScaleKVT::zoomInScale)
        .Add("zoomSpeed", &ButtonScaleKVT::zoomSpeed);
}

void ButtonScaleKVT::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (IsInteractable()) isPressed = true;
}

void ButtonScaleKVT::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    isPressed = false;
}

void ButtonScaleKVT::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    OnClickButtonCallback.Raise(Object().Name());
    if (!muteClickSound && AudioManager::Ins()) AudioManager::Ins()->PlayButtonClickSFX();
}

void ButtonScaleKVT::OnDisable() {
    Button::OnDisable();
    // A button disabled while held may get no pointer-up, and would come back still pressed.
    isPressed = false;
}

void ButtonScaleKVT::OnLateUpdate() {
    SceneObject& scaled = ScaledObject();
    const Vec3 goal(isPressed ? zoomInScale : 1);
    if (scaled.LocalScale() == goal) return;
    const Vec3 next = Lerp(scaled.LocalScale(), goal, Clamp01(zoomSpeed));
    // A share of the way never quite arrives: from 1 with the defaults it goes 0.95, 0.925,
    // 0.9125. Closer than 1e-4 it is set to the goal exactly, which lets the equality test above
    // end the work.
    scaled.SetLocalScale(SqrLength(next - goal) < 1e-8f ? goal : next);
}

SceneObject& ButtonScaleKVT::ScaledObject() const {
    const Ref<Graphic> graphic = transition == Transition::ColorTint ? TargetGraphic() : nullptr;
    return graphic ? graphic->Object() : Object();
}

}  // namespace NQExtension::inline UI
