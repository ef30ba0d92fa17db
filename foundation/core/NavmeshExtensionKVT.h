#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "foundation/core/IEnumerableExtensionKVT.h"

namespace NQExtension::NavmeshExtensionKVT {

/// The nearest point of the walkable area within the distance. If there is none, a point that fails `IsSampled`.
engine::Vec3 SamplePosition(engine::Vec3 point, float distance);
bool IsSampled(engine::Vec3 sample);

/// The corners of the way, over all areas, between the walkable points nearest to the two; empty if there is none.
std::vector<engine::Vec3> GetPath(engine::Vec3 start, engine::Vec3 end, float sampleDistance);
/// Its length; 0 if there is none.
float TotalNavmeshPathMagnitude(engine::Vec3 target, engine::Vec3 destination, float sampleDistance);
/// The same, but infinite if there is no way that arrives.
float WalkingDistance(engine::Vec3 target, engine::Vec3 destination, float sampleDistance);
/// Whether a way leads all the way there.
bool HasPath(engine::Vec3 start, engine::Vec3 end);

/// How far one gets by walking straight in that direction.
engine::Vec3 GetMovablePoint(engine::Vec3 position, engine::Vec3 direction, float maxDistance);
/// The same towards world forward, then in `rayCount` steps round to the back, left before right.
std::vector<engine::Vec3> GetMovablePoints(engine::Vec3 position, float height, int rayCount, float range);

template <class Range>
engine::Vec3 GetFurthestInNav(Range&& points, engine::Vec3 target, float sampleDistance) {
    return IEnumerableExtensionKVT::MaxBy(
        points, [=](engine::Vec3 point) { return TotalNavmeshPathMagnitude(target, point, sampleDistance); });
}

/// A component that cannot be reached ranks last.
template <class Range>
auto GetNearestInNav(Range&& components, engine::Vec3 target, float sampleDistance) {
    return IEnumerableExtensionKVT::MinBy(
        components, [=](const auto& one) { return WalkingDistance(target, one->Position(), sampleDistance); });
}

}  // namespace NQExtension::NavmeshExtensionKVT
