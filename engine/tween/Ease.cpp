/*
 * Maps linear time to eased progress. Only the In form of each family is written out; `Evaluate`
 * splits an `Ease` into family and form, and gets Out and InOut by mirroring that curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// In the order of `Ease`, where each has an In, an Out and an InOut form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1
// / 2.75, and the later ones dip to 0.75, 0.9375 and 0.984375.
float BounceOut(float t) {
    const auto arc = [t](float middle, float low) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + low;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float In(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * t - 10);
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
        case Family::Back:
            // Negative at first, so the move backs up before it starts: about -0.088 at t = 0.5.
            return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact, which the formulas alone do not: Expo would start at 2^-10.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear) return t;
    // `InOutQuad` is 6, so the index is 5: family 1 is Quad and form 2 is InOut. Both enums must
    // keep their order.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return In(family, t);
    if (index % 3 == 1) return 1 - In(family, 1 - t);
    // Two half-size copies, the second turned around: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace engine
