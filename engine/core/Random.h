#pragma once

#include "engine/core/Math.h"

/// The one random generator. The same seed gives the same draws on every platform.
namespace engine::Random {

/// From 0 to 1, both included.
float Value();
/// Between the bounds, both included and in either order.
float Range(float a, float b);
/// From `first` towards `limit`, which is excluded; `first` if the two are equal.
int Range(int first, int limit);
Vec3 InsideUnitSphere();

}  // namespace engine::Random
