#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

/// Shapes nearer than this touch. A little above what a float resolves some hundred units from the origin.
constexpr float Tolerance = 2e-4f;
/// A sweep that closes in by less than this for each unit it travels runs parallel.
constexpr float LeastApproach = 1e-4f;
constexpr int MostSweepSteps = 32;

Vec3 ToCore(const Shape& shape, Vec3 point) { return glm::conjugate(shape.rotation) * (point - shape.center); }

Vec3 NearestOfCore(const Shape& shape, Vec3 point) {
    return shape.center + shape.rotation * glm::clamp(ToCore(shape, point), -shape.halfCore, shape.halfCore);
}

Gap GapFromSphere(Vec3 center, float radius, const Shape& other) {
    const Vec3 local = ToCore(other, center);
    const Vec3 outside = local - glm::clamp(local, -other.halfCore, other.halfCore);
    float distance = glm::length(outside);
    Vec3 normal{0};
    if (distance > 0) {
        normal = outside / distance;
    } else {
        const Vec3 depth = other.halfCore - glm::abs(local);
        const int face = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.z <= depth.y ? 2 : 1;
        distance = -depth[face];
        normal[face] = local[face] < 0 ? -1 : 1;
    }
    normal = other.rotation * normal;
    return {distance - other.radius - radius, center - normal * (distance - other.radius), normal};
}

/// Against floors, ramps and walls one end of a capsule is nearest, which is found far sooner than by a search.
std::optional<Gap> GapFromCapsuleEnd(const Shape& shape, const Shape& other) {
    if (shape.halfCore.x != 0 || shape.halfCore.z != 0) return std::nullopt;
    const Vec3 along = shape.rotation * axis::Up;
    for (const float end : {-1.0f, 1.0f}) {
        Gap gap = GapFromSphere(shape.center + along * (end * shape.halfCore.y), shape.radius, other);
        const bool isOutsideCore = gap.width + shape.radius + other.radius > Tolerance;
        if (isOutsideCore && end * glm::dot(along, gap.normal) < LeastApproach) return gap;
    }
    return std::nullopt;
}

btBoxShape ToRoundedBox(const Shape& shape) {
    btBoxShape box(btVector3(1, 1, 1));
    box.setMargin(shape.radius);
    box.setImplicitShapeDimensions(ToBullet(shape.halfCore));
    return box;
}

/// Without a solver for the depth, which is by far the costliest part, it may find none where the cores overlap.
std::optional<Gap> SearchGap(const Shape& shape, const Shape& other, btConvexPenetrationDepthSolver* depth) {
    const btBoxShape first = ToRoundedBox(shape);
    const btBoxShape second = ToRoundedBox(other);
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = btTransform(ToBullet(shape.rotation), ToBullet(shape.center));
    poses.m_transformB = btTransform(ToBullet(other.rotation), ToBullet(other.center));

    btVoronoiSimplexSolver simplex;
    btPointCollector nearest;
    btGjkPairDetector(&first, &second, &simplex, depth).getClosestPoints(poses, nearest, nullptr);
    if (!nearest.m_hasResult) return std::nullopt;
    return Gap{nearest.m_distance, FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld)};
}

}  // namespace

Shape Shape::Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

Shape Shape::Capsule(Vec3 a, Vec3 b, float radius) {
    const Vec3 along = Normalized(b - a);
    const Quat rotation = along == Vec3(0) ? Quat{} : Quat(axis::Up, along);
    return {(a + b) * 0.5f, rotation, {0, glm::distance(a, b) * 0.5f, 0}, radius};
}

Shape Shape::Box(Vec3 center, Vec3 halfSize, Quat rotation) { return {center, rotation, glm::abs(halfSize), 0}; }

Vec3 Shape::Reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
}

Gap GapBetween(const Shape& shape, const Shape& other) {
    if (shape.halfCore == Vec3(0)) return GapFromSphere(shape.center, shape.radius, other);
    if (const std::optional<Gap> gap = GapFromCapsuleEnd(shape, other)) return *gap;

    btGjkEpaPenetrationDepthSolver depth;
    Gap rough = SearchGap(shape, other, &depth).value_or(GapFromSphere(shape.center, shape.radius, other));
    if (rough.width + shape.radius + other.radius < Tolerance) return rough;
    // The search leaves a normal slightly askew against a wide box, which would make a body creep along a floor.
    const Vec3 onCore = NearestOfCore(shape, rough.point + rough.normal * (rough.width + shape.radius));
    return GapFromSphere(NearestOfCore(shape, NearestOfCore(other, onCore)), shape.radius, other);
}

bool AreTouching(const Shape& shape, const Shape& other) {
    if (GapFromSphere(NearestOfCore(shape, other.center), shape.radius, other).width <= 0) return true;
    if (shape.halfCore == Vec3(0)) return false;
    std::optional<Gap> gap = GapFromCapsuleEnd(shape, other);
    if (!gap) gap = SearchGap(shape, other, nullptr);
    return !gap || gap->width < Tolerance;
}

std::optional<Impact> Sweep(Shape shape, Vec3 direction, float distance, const Shape& obstacle, float clearance) {
    const Vec3 start = shape.center;
    Impact impact{0, GapBetween(shape, obstacle)};
    if (impact.gap.width < -Tolerance) return std::nullopt;

    // Both are convex, so the shape can safely go as far as the plane that touches the obstacle's nearest point.
    for (int step = 0; step < MostSweepSteps; ++step) {
        const float approach = -glm::dot(direction, impact.gap.normal);
        if (approach < LeastApproach) return std::nullopt;
        const float room = impact.gap.width - clearance;
        if (room < Tolerance) break;
        impact.distance += room / approach;
        if (impact.distance > distance) return std::nullopt;

        shape.center = start + direction * impact.distance;
        const Vec3 lastNormal = impact.gap.normal;
        impact.gap = GapBetween(shape, obstacle);
        // Where sharp shapes touch, the direction between them is only noise.
        if (impact.gap.width + shape.radius + obstacle.radius < Tolerance) impact.gap.normal = lastNormal;
    }
    return impact;
}

}  // namespace engine
