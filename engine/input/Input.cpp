/*
 * Answers each question about input from the one shared InputSystem, read afresh at every call.
 * SetTyping is the only function here that writes to it.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace engine::Input {
namespace {

InputSystem& State() { return Use<InputSystem>(); }

bool HasChanged(Key key) { return State().changed[static_cast<std::size_t>(key)]; }

}  // namespace

bool IsHeld(Key key) {
    // The order of Key matters here: those before MouseRight read as up during typing. WasPressed
    // asks IsHeld as well, so the same keys cannot count as pressed either.
    const bool onlyTypes = State().typing && key < Key::MouseRight;
    return !onlyTypes && State().held[static_cast<std::size_t>(key)];
}

bool WasPressed(Key key) { return HasChanged(key) && IsHeld(key); }

std::span<const Touch> Touches() { return State().touches; }

const Touch* FindTouch(int id) {
    const auto touches = Touches();
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

Vec2 MousePosition() { return State().mouse; }

Vec2 Wheel() { return State().wheel; }

Vec2 Stick() { return State().stick; }

std::string_view TypedText() { return State().typed; }

void SetTyping(bool typing) { State().typing = typing; }

bool IsTyping() { return State().typing; }

}  // namespace engine::Input
