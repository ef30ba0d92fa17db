#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/core/LazySequence.h"

namespace engine {
class EdgeCollider2D;
class LineRenderer;
}  // namespace engine

namespace NQExtension::Vector3ExtensionKVT {

/// The range is included.
bool IsInRange(engine::Vec3 point, engine::Vec3 target, float range);
/// Strictly inside the box that reaches `size` to each side of `position`.
bool IsInRect(engine::Vec3 point, engine::Vec3 position, engine::Vec3 size);

/// Anywhere in the box that reaches that far to each side.
engine::Vec3 GetRandomInRange(engine::Vec3 point, float rangeX, float rangeY, float rangeZ);
engine::Vec3 GetRandomInRange(engine::Vec3 point, float range);

engine::Vec3 GetMiddlePoint(engine::Vec3 a, engine::Vec3 b);
float DistanceXZ(engine::Vec3 a, engine::Vec3 b);
float SqrDistanceXZ(engine::Vec3 a, engine::Vec3 b);
/// Halves to even.
engine::Vec3 Round(engine::Vec3 vector, int decimals);

/// The nearest point of the endless line; `linePoint` if the direction is next to nothing.
engine::Vec3 GetProjectionPoint(engine::Vec3 point, engine::Vec3 lineDirection, engine::Vec3 linePoint);
engine::Vec3 ClosestPointOnLineSegment(engine::Vec3 point, engine::Vec3 start, engine::Vec3 end);
engine::Vec3 ClosestPointOnLineSegment(float x, float y, float z, float startX, float startY, float startZ, float endX,
                                       float endY, float endZ);

/// Turned about the up axis: by -angle, by +angle, then in `rayCount` even steps from -angle up to +angle.
std::vector<engine::Vec3> GetConeDirections(engine::Vec3 direction, float angle, int rayCount);
/// Degrees from +X towards +Y.
float GetRightZAngle(engine::Vec2 direction);

/// The length of the line through the points.
float TotalDistance(std::span<const engine::Vec3> points);
/// A point every `step` along that line, from its start; with `addLast` also its end.
std::vector<engine::Vec3> SplitByDistance(std::span<const engine::Vec3> points, float step, bool addLast);
std::vector<engine::Vec3> SplitByCount(std::span<const engine::Vec3> points, int count);

std::vector<engine::Vec3> ToPoints(const engine::EdgeCollider2D& edge);

}  // namespace NQExtension::Vector3ExtensionKVT

namespace NQExtension::Vector2ExtensionKVT {

/// Each with a Z of 0.
LazySequence<engine::Vec3> IEnumerableVector3(const std::vector<engine::Vec2>& points);

}  // namespace NQExtension::Vector2ExtensionKVT

namespace NQExtension::QuaternionExtensionKVT {

/// `t` is clamped to the way between the two.
engine::Quat Lerp(engine::Quat rotation, engine::Quat target, float t);

}  // namespace NQExtension::QuaternionExtensionKVT

namespace NQExtension::LineRendererExtensionKVT {

std::span<const engine::Vec3> GetPoints(const engine::LineRenderer& line);
std::vector<engine::Vec3> ListPosition(const engine::LineRenderer& line);

}  // namespace NQExtension::LineRendererExtensionKVT
