/*
 * Turns a pointer click into `OnClick`, asking at that moment about the button's flag and its
 * canvas groups.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

const Register<Button> classes;

}  // namespace

void Button::Describe(Fields<Button>& fields) { fields.Include<Control>().Add("onClick", &Button::OnClick); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace engine
