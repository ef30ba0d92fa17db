#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

/// Where input comes in: from the devices, a test or a play script alike. It shows in `Input` from the next frame on,
/// in the order it was fed.
namespace engine::InputFeed {

/// Any number by which the feeder tells its fingers apart; free again once the finger is up.
using Finger = std::int64_t;

void KeyDown(Key key);
void KeyUp(Key key);
/// Down and up.
void KeyPress(Key key);

/// Positions are pixels from the lower left.
void FingerDown(Finger finger, Vec2 position);
void FingerMove(Finger finger, Vec2 position);
void FingerUp(Finger finger);
/// Down and up, with a finger of its own.
void Tap(Vec2 position);

void MouseMove(Vec2 position);
void Wheel(Vec2 notches);
void Stick(Vec2 deflection);
void Text(std::string_view utf8);

/// Lets go of every key and the stick, and cancels every touch.
void ReleaseAll();

}  // namespace engine::InputFeed
