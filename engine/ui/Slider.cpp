/*
 * Keeps a number within its ends and shows it as a share of the track. Presses and drags turn the
 * pointer's place into a number for `SetValue`, which leaves the clamping and drawing to
 * `SetValueWithoutNotify`.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<Slider> classes;

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Include<Control>().Add("fillImage", &Slider::fillImage).Add("handle", &Slider::handle);
    fields.Add("minValue", &Slider::minValue).Add("maxValue", &Slider::maxValue).Add("value", &Slider::value);
    fields.Add("onValueChanged", &Slider::OnValueChanged);
}

void Slider::SetValue(float next) {
    const float before = value;
    SetValueWithoutNotify(next);
    // Compared after clamping, so dragging on beyond an end raises nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float next) {
    value = glm::clamp(next, minValue, maxValue);
    // From 10 to 30, a value of 15 gives 0.25. Equal ends give 0 instead of a division by zero.
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fillImage) fillImage->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle is anchored by shares of its parent, so the pointer is measured on that same
    // rectangle.
    const Ref<RectTransform> track =
        handle && handle->ParentRect() ? handle->ParentRect() : GetComponent<RectTransform>();
    const Rect area = track->LocalRect();
    if (!IsInteractable() || area.size.x <= 0) return;
    SetValue(Lerp(minValue, maxValue, (track->ScreenToLocal(event.position).x - area.min.x) / area.size.x));
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValueWithoutNotify(value);
}

}  // namespace engine
