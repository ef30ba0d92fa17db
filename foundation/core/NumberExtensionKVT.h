#pragma once

#include <cstdint>

#include "foundation/core/ValueTypes.h"

namespace NQExtension::NumberExtensionKVT {

/// Both ends are included.
bool InRange(float value, float min, float max);
bool InRange(float value, PairKVT<int> range);

/// Whole mebibytes, rounded up.
int GetMbSize(std::int64_t bytes);
/// The sign of the shorter turn from `source` to `other`, in degrees.
float CompareAngle(float source, float other);

}  // namespace NQExtension::NumberExtensionKVT
