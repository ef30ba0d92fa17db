#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A convex solid in the world: all that lies within `radius` of a turned box, its core.
/// A sphere's core is a point, a capsule's is a line, and a plain box has no radius.
struct Shape {
    static Shape Sphere(Vec3 center, float radius);
    /// `a` and `b` are the centres of its two ends.
    static Shape Capsule(Vec3 a, Vec3 b, float radius);
    static Shape Box(Vec3 center, Vec3 halfSize, Quat rotation = {});

    /// Half the size of the smallest box along the world's axes that holds it.
    Vec3 Reach() const;

    Vec3 center{0};
    Quat rotation;
    Vec3 halfCore{0};
    float radius = 0;
};

/// Where one shape comes nearest to another.
struct Gap {
    float width = 0;  ///< Negative by as much as they overlap.
    Vec3 point{0};    ///< On the other shape.
    Vec3 normal{0};   ///< Out of the other shape.
};

Gap GapBetween(const Shape& shape, const Shape& other);
/// Far cheaper than asking how deep they overlap.
bool AreTouching(const Shape& shape, const Shape& other);

struct Impact {
    float distance = 0;
    Gap gap;
};

/// How far the shape gets along a unit direction before it is within `clearance` of the obstacle.
/// None if it gets further than `distance`, or starts inside the obstacle.
std::optional<Impact> Sweep(Shape shape, Vec3 direction, float distance, const Shape& obstacle, float clearance = 0);

}  // namespace engine
