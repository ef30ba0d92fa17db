/*
 * Gives vector geometry for ranges, lines, ray fans and paths, with a few conversions for other
 * engine types. Range tests compare squared lengths, which spares a square root. The path
 * functions build on each other: SplitByCount turns the total length into a step, and
 * SplitByDistance walks the line with it.
 */
#include "foundation/core/Vector3ExtensionKVT.h"

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace NQExtension::Vector3ExtensionKVT {

// Both sides are squared, so the sign of the range makes no difference.
bool IsInRange(Vec3 point, Vec3 target, float range) { return SqrLength(point - target) <= range * range; }

bool IsInRect(Vec3 point, Vec3 position, Vec3 size) {
    return glm::all(glm::lessThan(glm::abs(point - position), size));
}

Vec3 GetRandomInRange(Vec3 point, float rangeX, float rangeY, float rangeZ) {
    return point + Vec3{Random::Range(-rangeX, rangeX), Random::Range(-rangeY, rangeY), Random::Range(-rangeZ, rangeZ)};
}

Vec3 GetRandomInRange(Vec3 point, float range) { return GetRandomInRange(point, range, range, range); }

Vec3 GetMiddlePoint(Vec3 a, Vec3 b) { return (a + b) * 0.5f; }

float DistanceXZ(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

float SqrDistanceXZ(Vec3 a, Vec3 b) { return SqrLength(Flat(a - b)); }

Vec3 Round(Vec3 vector, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Scales up, rounds to a whole number and scales back: 1.25 at one decimal becomes 12.5, then
    // 12, then 1.2. The work is done in double to lose less precision on the way.
    for (int i = 0; i < 3; ++i) vector[i] = static_cast<float>(std::nearbyint(vector[i] * scale) / scale);
    return vector;
}

Vec3 GetProjectionPoint(Vec3 point, Vec3 lineDirection, Vec3 linePoint) {
    const float sqrLength = SqrLength(lineDirection);
    if (sqrLength <= 0.0001f) return linePoint;
    // Dividing by the squared length means the direction need not be normalized. For point (3, 4,
    // 0), direction (2, 0, 0) and a line through the origin, the factor is 6 / 4 = 1.5 and the
    // result (3, 0, 0).
    return linePoint + lineDirection * (glm::dot(point - linePoint, lineDirection) / sqrLength);
}

Vec3 ClosestPointOnLineSegment(Vec3 point, Vec3 start, Vec3 end) {
    const float sqrLength = SqrLength(end - start);
    // A segment with next to no length would lead to a division by zero below.
    if (sqrLength < std::numeric_limits<float>::min()) return start;
    // The clamp holds the result on the segment: a point beyond either end gives that end.
    return glm::mix(start, end, Clamp01(glm::dot(point - start, end - start) / sqrLength));
}

Vec3 ClosestPointOnLineSegment(float x, float y, float z, float startX, float startY, float startZ, float endX,
                               float endY, float endZ) {
    return ClosestPointOnLineSegment({x, y, z}, {startX, startY, startZ}, {endX, endY, endZ});
}

std::vector<Vec3> GetConeDirections(Vec3 direction, float angle, int rayCount) {
    const auto turned = [direction](float degrees) { return AngleAxis(degrees, axis::Up) * direction; };
    std::vector<Vec3> directions{turned(-angle), turned(angle)};
    for (int i = 1; i <= rayCount; ++i) {
        // An angle of 30 with a rayCount of 3 gives -30, 30, -10, 10, 30. A rayCount of 0 leaves
        // just the two edges.
        directions.push_back(turned(Lerp(-angle, angle, static_cast<float>(i) / static_cast<float>(rayCount))));
    }
    return directions;
}

float GetRightZAngle(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float TotalDistance(std::span<const Vec3> points) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
}

std::vector<Vec3> SplitByDistance(std::span<const Vec3> points, float step, bool addLast) {
    // A step of zero or less would keep the inner loop from ending. Written as a negation, the
    // test turns away NaN as well.
    if (!(step > 0) || points.size() < 2) return {};

    std::vector<Vec3> split{points.front()};
    // The start is already in the list, so its size is the number of the next mark. Multiplying,
    // rather than adding up steps, keeps rounding errors from piling up.
    const auto nextMark = [&] { return step * static_cast<float>(split.size()); };
    float covered = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        // Marks run on across corners. For points at 0, 3 and 5 on a line and a step of 2, the
        // first piece gives 2, and the second gives 4, which lies 1 past its start.
        while (nextMark() <= covered + length) {
            split.push_back(MoveTowards(points[i - 1], points[i], nextMark() - covered));
        }
        covered += length;
    }
    // The tolerance avoids a doubled end point when the last mark already falls on it.
    if (addLast && glm::distance(split.back(), points.back()) > 0.01f) split.push_back(points.back());
    return split;
}

std::vector<Vec3> SplitByCount(std::span<const Vec3> points, int count) {
    // A count of points has one gap fewer: length 6 and count 4 give a step of 2. If rounding puts
    // the last mark just past the end, addLast still supplies it.
    return SplitByDistance(points, TotalDistance(points) / static_cast<float>(count - 1), true);
}

std::vector<Vec3> ToPoints(const EdgeCollider2D& edge) {
    return Vector2ExtensionKVT::IEnumerableVector3(edge.points).ToList();
}

}  // namespace NQExtension::Vector3ExtensionKVT

namespace NQExtension {

LazySequence<Vec3> Vector2ExtensionKVT::IEnumerableVector3(const std::vector<Vec2>& points) {
    return LazyMap(points, [](Vec2 point) { return Vec3(point, 0); });
}

Quat QuaternionExtensionKVT::Lerp(Quat rotation, Quat target, float t) {
    // The engine prefix is needed, because the plain name would find this function itself.
    return engine::Lerp(rotation, target, Clamp01(t));
}

// The span owns no points, so it is valid only while the line's positions stay in place.
// ListPosition gives a list to keep.
std::span<const Vec3> LineRendererExtensionKVT::GetPoints(const LineRenderer& line) { return line.Positions(); }

std::vector<Vec3> LineRendererExtensionKVT::ListPosition(const LineRenderer& line) { return line.Positions(); }

}  // namespace NQExtension
