#pragma once

#include <cstdint>

/// The clocks of the running frame, in seconds since the engine was made. None moves within a frame.
namespace engine::Time {

inline constexpr float FixedStep = 0.02f;
/// However long a frame took, it adds at most this to game time, before scaling.
inline constexpr float LongestFrame = 0.1f;

/// Game time: scaled, and standing still while the game is suspended.
double Now();
float Delta();

double RealNow();
float RealDelta();

/// Game time in whole physics steps.
double FixedNow();

float Scale();
/// Counts from the next frame on. Negative values count as 0.
void SetScale(float scale);

/// The number of game frames begun.
std::int64_t Frame();

}  // namespace engine::Time
