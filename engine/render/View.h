#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

class Camera;

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Bounds Including(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
    /// 0 from inside.
    float DistanceTo(Vec3 point) const;
};

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes{};
};

/// One camera's look at the world while it is drawn.
struct View {
    const Camera* camera = nullptr;
    Mat4 viewProjection;  ///< From the world to clip space.
    Frustum frustum;
    Vec3 position{0};
    Quat rotation;
    LayerMask layers;
    Int2 size{1};           ///< Of the target, in pixels.
    bool isStudio = false;  ///< It takes a portrait: see `Camera::studioLight`.
    Color fogColor;
    /// The fog at a point of the world is `clamp(dot(fogPlane, vec4(point, 1)), 0, 1)`.
    Vec4 fogPlane{0};

    bool Sees(Layer layer, const Bounds& bounds) const { return layers.Contains(layer) && frustum.Touches(bounds); }
};

}  // namespace engine
