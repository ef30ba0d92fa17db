/*
 * Measures ways over the navigation mesh and finds how far one can move in a direction. Path
 * queries first pull both ends onto the walkable area and give an empty path if either end has no
 * such point in reach. HasPath skips that step and takes its points as given.
 */
#include "foundation/core/NavmeshExtensionKVT.h"

#include <limits>

#include "engine/navigation/NavMesh.h"
#include "foundation/core/Vector3ExtensionKVT.h"

namespace NQExtension::NavmeshExtensionKVT {

using namespace engine;
using Vector3ExtensionKVT::TotalDistance;

namespace {

// Stands for a failed sample. It must stay farther from the origin than FarthestSample, because
// IsSampled tells the two apart by length alone.
constexpr Vec3 Nowhere{1e9f};
constexpr float FarthestSample = 9999999;
constexpr float MovableSampleDistance = 20;

NavPath PathBetweenSamples(Vec3 start, Vec3 end, float sampleDistance) {
    const Vec3 from = SamplePosition(start, sampleDistance);
    const Vec3 to = SamplePosition(end, sampleDistance);
    return IsSampled(from) && IsSampled(to) ? NavMesh::CalculatePath(from, to) : NavPath{};
}

}  // namespace

Vec3 SamplePosition(Vec3 point, float distance) {
    return NavMesh::SamplePosition(point, distance, NavMesh::WalkableArea).value_or(Nowhere);
}

bool IsSampled(Vec3 sample) { return glm::length(sample) <= FarthestSample; }

std::vector<Vec3> GetPath(Vec3 start, Vec3 end, float sampleDistance) {
    return PathBetweenSamples(start, end, sampleDistance).corners;
}

float TotalNavmeshPathMagnitude(Vec3 target, Vec3 destination, float sampleDistance) {
    return TotalDistance(GetPath(target, destination, sampleDistance));
}

float WalkingDistance(Vec3 target, Vec3 destination, float sampleDistance) {
    const NavPath path = PathBetweenSamples(target, destination, sampleDistance);
    // A missing path would otherwise measure 0 and one that stops short could look near, so both
    // become infinite and lose a search for the nearest.
    return path.isComplete ? TotalDistance(path.corners) : std::numeric_limits<float>::infinity();
}

bool HasPath(Vec3 start, Vec3 end) { return NavMesh::CalculatePath(start, end).isComplete; }

Vec3 GetMovablePoint(Vec3 position, Vec3 direction, float maxDistance) {
    const Vec3 wanted = position + Normalized(direction) * maxDistance;
    const Vec3 sampled = SamplePosition(wanted, MovableSampleDistance);
    const Vec3 goal = IsSampled(sampled) ? sampled : wanted;
    // The ray yields the point where the way is blocked, or nothing if the goal is reached.
    return NavMesh::Raycast(position, goal).value_or(goal);
}

std::vector<Vec3> GetMovablePoints(Vec3 position, float /*height*/, int rayCount, float range) {
    const auto towards = [=](float degrees) {
        return GetMovablePoint(position, AngleAxis(degrees, axis::Up) * axis::Forward, range);
    };
    std::vector<Vec3> points{towards(0)};
    for (int i = 1; i <= rayCount; ++i) {
        // With a rayCount of 2 the angles are 0, -90, 90, -180 and 180, so the back comes twice
        // and there are 2 * rayCount + 1 points. A rayCount of 0 leaves just the forward point.
        const float degrees = 180 * static_cast<float>(i) / static_cast<float>(rayCount);
        points.insert(points.end(), {towards(-degrees), towards(degrees)});
    }
    return points;
}

}  // namespace NQExtension::NavmeshExtensionKVT
