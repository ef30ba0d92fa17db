#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is down. Positions are pixels from the lower left.
struct Touch {
    int id = 0;  ///< Positive, and never given to another touch.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.

    /// This is its last frame.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player is doing. It changes only in `Phase::Input`. However short a press is, it is seen as down for one
/// frame and as released in a later one.
namespace Input {

bool IsHeld(Key key);
/// In this frame.
bool WasPressed(Key key);

/// Oldest first, with those that ended in this frame.
std::span<const Touch> Touches();
/// Null if it is not among `Touches`.
const Touch* FindTouch(int id);

/// Where the mouse last was, pressed or not.
Vec2 MousePosition();
/// Notches turned in this frame; positive is away from the player, and to the right.
Vec2 Wheel();
/// The gamepad's left stick: up is +Y, the length at most 1.
Vec2 Stick();

/// The UTF-8 typed in this frame, with '\b' for each backspace and '\n' for enter.
std::string_view TypedText();
/// While a text field is being edited, a phone shows its keyboard, and keyboard keys only type: they read as up.
void SetTyping(bool typing);
bool IsTyping();

}  // namespace Input
}  // namespace engine
