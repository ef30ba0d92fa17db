/*
 * Keeps the highlight of a control's graphic in step with its state. Presses and releases change a
 * count of fingers, and these, like enabling, disabling and `SetInteractable`, end in `ShowState`,
 * which picks the highlight afresh.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Control::Describe(Fields<Control>& fields) {
    fields.Require<RectTransform>().Add("interactable", &Control::interactable);
    fields.Add("transition", &Control::transition).Add("targetGraphic", &Control::targetGraphic);
}

bool Control::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

Ref<Graphic> Control::TargetGraphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    // A count and not a flag, so that lifting one of two fingers leaves the control pressed.
    ++fingers;
    ShowState();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    // A release may come after `OnDisable` has cleared the count. At -1, the next press would only
    // reach 0 and not show.
    fingers = std::max(0, fingers - 1);
    ShowState();
}

void Control::OnEnable() { ShowState(); }

void Control::OnDisable() {
    fingers = 0;
    ShowState();
}

void Control::ShowState() const {
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic || transition == Transition::None) return;
    // A group's lock does not grey it, or every screen would flicker while it slides in.
    if (!interactable) return graphic->SetHighlight(Highlight::Disabled);
    graphic->SetHighlight(fingers > 0 && IsInteractable() ? Highlight::Pressed : Highlight::Normal);
}

}  // namespace engine
