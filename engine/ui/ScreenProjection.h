#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;

/// A camera's view of the world as it is now, worked out once for many points.
struct ScreenProjection {
    explicit ScreenProjection(const Camera& camera);

    /// In pixels, with the distance ahead as Z.
    Vec3 ToScreen(Vec3 point) const { return FromView(back * (point - position)); }

    /// A point of the camera's own space, in pixels, with the distance ahead as Z.
    Vec3 FromView(Vec3 seen) const {
        const Vec2 half = orthographic ? halfSlope : halfSlope * seen.z;
        return {half.y == 0 ? Vec2(0) : (Vec2(seen) / half * 0.5f + 0.5f) * pixels, seen.z};
    }

    /// The upright box around the points; none if one of them is not ahead of the camera.
    template <std::size_t N>
    std::optional<Rect> Around(const std::array<Vec3, N>& points) const {
        Vec2 min{std::numeric_limits<float>::max()};
        Vec2 max{std::numeric_limits<float>::lowest()};
        for (const Vec3& point : points) {
            const Vec3 seen = ToScreen(point);
            if (seen.z < nearClip) return std::nullopt;
            min = glm::min(min, Vec2(seen));
            max = glm::max(max, Vec2(seen));
        }
        return Rect{min, max - min};
    }

    Vec3 position;
    Quat facing;
    Quat back;  ///< From the world into the camera's own space.
    Vec2 pixels;
    Vec2 halfSlope{0};
    float nearClip;
    bool orthographic;
};

}  // namespace engine
