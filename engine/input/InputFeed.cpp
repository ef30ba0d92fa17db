/*
 * Wraps what is fed in a change record and appends it to the queue of the `InputSystem`, touching
 * no visible state itself. The queue is worked off in order in the input phase.
 */
#include "engine/input/InputFeed.h"

#include <limits>

#include "engine/input/InputSystem.h"

namespace engine::InputFeed {
namespace {

// The lowest number there is, to keep clear of those a feeder is likely to pick. Taps in a row can
// share it, since the next one begins after the release before it is applied.
constexpr Finger TapFinger = std::numeric_limits<Finger>::min();

void Queue(InputSystem::Change change) { Use<InputSystem>().queue.push_back(std::move(change)); }

}  // namespace

void KeyDown(Key key) { Queue(InputSystem::KeyChange{key, true}); }

void KeyUp(Key key) { Queue(InputSystem::KeyChange{key, false}); }

void KeyPress(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void FingerDown(Finger finger, Vec2 position) { Queue(InputSystem::FingerChange{finger, TouchPhase::Began, position}); }

void FingerMove(Finger finger, Vec2 position) { Queue(InputSystem::FingerChange{finger, TouchPhase::Moved, position}); }

void FingerUp(Finger finger) { Queue(InputSystem::FingerChange{finger, TouchPhase::Ended, {}}); }

void Tap(Vec2 position) {
    FingerDown(TapFinger, position);
    FingerUp(TapFinger);
}

void MouseMove(Vec2 position) { Queue(InputSystem::MouseMove{position}); }

void Wheel(Vec2 notches) { Queue(InputSystem::WheelTurn{notches}); }

void Stick(Vec2 deflection) { Queue(InputSystem::StickMove{deflection}); }

// Copies the text, so the view need not outlive the call.
void Text(std::string_view utf8) { Queue(InputSystem::Typed{std::string(utf8)}); }

void ReleaseAll() { Queue(InputSystem::ReleaseAll{}); }

}  // namespace engine::InputFeed
