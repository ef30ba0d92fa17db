#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;  ///< Made without arguments, it is no rotation.
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

/// A rectangle on the screen or in the interface, where coordinates grow to the right and upward.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    /// Whether the two overlap; rectangles that only touch do not meet.
    bool Meets(const Rect& other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
    }
    /// Whether it lies wholly inside `outer`; it may touch its edges.
    bool IsWithin(const Rect& outer) const {
        return min.x >= outer.min.x && min.y >= outer.min.y && Max().x <= outer.Max().x && Max().y <= outer.Max().y;
    }
    /// Larger by `by` on every side; smaller for a negative `by`, down to nothing.
    Rect Grown(float by) const { return {min - by, glm::max(size + 2 * by, 0.0f)}; }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that an ease may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Along the shortest arc; not clamped.
Quat Lerp(const Quat& from, const Quat& to, float t);

inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }

/// The unit vector, or zero for a vector no longer than 0.00001.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Moves by at most `step`, and arrives exactly.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

/// The same direction as an angle in (-180, 180].
float WrapAngle(float degrees);

/// Turns about Z, then X, then Y: (90, 0, 0) turns forward to down, (0, 90, 0) turns it to +X.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in (-180, 180].
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +Z to `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
/// From 0 to 180; 0 if either is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
