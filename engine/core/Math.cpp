/*
 * Turns, angles and unit vectors for the left-handed space, with angles in degrees at the
 * interface and radians only inside the calls to glm and the standard library. The direction
 * functions rest on one normalisation that yields zero for a vector too short to divide by, and
 * their callers test for exactly that zero.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : V{0};
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    // The test for zero matters for a negative step, where the first test fails and the division
    // would be 0 / 0.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float WrapAngle(float degrees) {
    const float wrapped = std::remainder(degrees, 360.0f);
    // The remainder lies in [-180, 180], so the lower end is moved to the upper: 540 leaves -180
    // and becomes 180.
    return wrapped <= -179.9999f ? 180.0f : wrapped;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) * AngleAxis(degrees.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The length of forward's level part, which is the cosine of the pitch. Near 0, the yaw can no
    // longer be read from forward.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are one and the same turn.
    if (level < 1e-5) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // With up along forward the cross product vanishes, so +X without its part along z serves
    // instead, unless z itself is close to X.
    if (x == Vec3{0})
        x = std::abs(z.x) < 0.9f ? Normalized(axis::Right - z * z.x) : Normalized(glm::cross(axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Adding 0.0f turns a dot product of -0 into +0, since atan2(0, -0) would give 180 degrees for
    // a zero vector.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
