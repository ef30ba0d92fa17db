#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"

namespace engine {

/// A number that changes over a time from 0 to 1, and holds its first and last values beyond its keys.
struct ValueCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< Slopes.
        float outTangent = 0;
    };

    /// A number, evenly spaced numbers, or `[time, value]` pairs, joined by straight lines.
    static ValueCurve FromJson(const Json& json);
    /// 1 with no keys.
    float Evaluate(float time) const;

    std::vector<Key> keys;  ///< By time.
    float multiplier = 1;
};

/// A colour that changes from 0 to 1.
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;  ///< Its alpha is ignored.
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    /// A colour, evenly spaced colours, or `[time, colour]` pairs.
    static Gradient FromJson(const Json& json);
    /// Opaque white with no keys.
    Color Evaluate(float time) const;

    std::vector<ColorKey> colorKeys;  ///< By time.
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace engine
