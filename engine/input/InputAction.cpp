/*
 * Joins two sources at the moment of asking: the controls bound in the action's asset, and presses
 * by controls on the screen, which are counted and stamped with the frame. Keys are read through
 * Input, so typing masks them here too, but not a press from the screen.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const Register<InputAction> classes;

bool AnyHeld(const std::vector<Key>& keys) { return std::ranges::any_of(keys, Input::IsHeld); }

float Axis(const std::vector<Key>& negative, const std::vector<Key>& positive) {
    return static_cast<float>(AnyHeld(positive)) - static_cast<float>(AnyHeld(negative));
}

}  // namespace

void InputAction::Describe(Fields<InputAction>& fields) {
    fields.Add("keys", &InputAction::keys).Add("stick", &InputAction::stick).Add("deadZone", &InputAction::deadZone);
    fields.Add("left", &InputAction::left).Add("right", &InputAction::right);
    fields.Add("down", &InputAction::down).Add("up", &InputAction::up);
}

Ref<InputAction> InputAction::Find(std::string_view name) {
    return Resources::Load<InputAction>(fmt::format("Input/Actions#{}", name));
}

bool InputAction::IsHeld() const { return holders > 0 || AnyHeld(keys); }

bool InputAction::WasPressed() const {
    return pressedInFrame == Use<InputSystem>().frame || std::ranges::any_of(keys, Input::WasPressed);
}

Vec2 InputAction::Value() const {
    const Vec2 byKeys{Axis(left, right), Axis(down, up)};
    // Left and up give (-1, 1), cut to about (-0.71, 0.71), so a diagonal is no stronger than a
    // straight push. Opposite keys cancel to 0, which lets the stick speak.
    if (byKeys != Vec2(0)) return Normalized(byKeys);
    return stick && glm::length(Input::Stick()) > deadZone ? Input::Stick() : Vec2(0);
}

void InputAction::Press() {
    ++holders;
    // Release leaves this stamp alone, so a press let go within the same frame still counts as
    // pressed.
    pressedInFrame = Use<InputSystem>().frame;
}

void InputAction::Release() { --holders; }

std::vector<Key> InputAction::BoundKeys() const {
    std::vector<Key> all;
    for (const auto* list : {&keys, &left, &right, &down, &up}) all.insert(all.end(), list->begin(), list->end());
    return all;
}

}  // namespace engine
