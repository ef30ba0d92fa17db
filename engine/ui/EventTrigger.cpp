/*
 * Raises two events for each press, release and click: first the one bound in content, without
 * arguments, then the public one with the pointer event. Listeners in code thus run after the
 * content's calls.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<EventTrigger> classes;

}  // namespace

void EventTrigger::Describe(Fields<EventTrigger>& fields) {
    fields.Require<RectTransform>();
    fields.Add("onDown", &EventTrigger::onDown).Add("onUp", &EventTrigger::onUp).Add("onClick", &EventTrigger::onClick);
}

void EventTrigger::OnPointerDown(const PointerEvent& event) {
    onDown.Raise();
    PointerDown.Raise(event);
}

void EventTrigger::OnPointerUp(const PointerEvent& event) {
    onUp.Raise();
    PointerUp.Raise(event);
}

void EventTrigger::OnPointerClick(const PointerEvent& event) {
    onClick.Raise();
    PointerClick.Raise(event);
}

}  // namespace engine
