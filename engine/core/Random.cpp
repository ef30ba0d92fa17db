/*
 * All draws take 64-bit numbers from one shared generator and shape them by hand, so each call
 * shifts what later calls yield.
 */
#include "engine/core/Random.h"

#include <cstdint>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/System.h"

namespace engine::Random {
namespace {

/// The standard fixes what this generator yields, but not what its distributions make of that.
struct Generator : System {
    std::mt19937_64 next{CurrentOptions().seed ? *CurrentOptions().seed : std::random_device{}()};
};

std::uint64_t Next() { return Use<Generator>().next(); }

}  // namespace

float Value() {
    constexpr float Largest = (1 << 24) - 1;
    // The top 24 bits are kept, as many as a float holds exactly, so the largest draw divides to
    // exactly 1.
    return static_cast<float>(Next() >> 40) / Largest;
}

float Range(float a, float b) { return glm::clamp(Lerp(a, b, Value()), glm::min(a, b), glm::max(a, b)); }

int Range(int first, int limit) {
    if (first == limit) return first;
    // In 64 bits the span cannot overflow. Range(5, 2) has span -3 and offsets 0 to 2, giving 5, 4
    // or 3.
    const std::int64_t span = std::int64_t{limit} - first;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? first + offset : first - offset);
}

Vec3 InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws as x, y, z.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

}  // namespace engine::Random
