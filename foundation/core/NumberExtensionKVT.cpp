/*
 * Tests ranges, converts byte counts and compares angles.
 */
#include "foundation/core/NumberExtensionKVT.h"

#include <cmath>

namespace NQExtension::NumberExtensionKVT {

bool InRange(float value, float min, float max) { return min <= value && value <= max; }

bool InRange(float value, PairKVT<int> range) {
    return InRange(value, static_cast<float>(range.First), static_cast<float>(range.Second));
}

int GetMbSize(std::int64_t bytes) { return static_cast<int>(std::ceil(static_cast<double>(bytes) / (1 << 20))); }

float CompareAngle(float source, float other) {
    float turn = other - source;
    // One correction is enough for angles between 0 and 360: from 350 to 10 the turn is -340,
    // which becomes 20 and gives 1.
    if (turn < -180) {
        turn += 360;
    } else if (turn > 180) {
        turn -= 360;
    }
    return glm::sign(turn);
}

}  // namespace NQExtension::NumberExtensionKVT
