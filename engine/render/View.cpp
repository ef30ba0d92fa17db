/*
 * Works out boxes and the planes of a view, against which a box is tested.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

Bounds Bounds::Including(const Bounds& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Adds up how far each turned axis reaches: a square of half-size 1 turned by 45 degrees
    // reaches 1.41.
    const Vec4 reach =
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
    return {matrix * Vec4(center, 1), reach};
}

float Bounds::DistanceTo(Vec3 point) const { return glm::length(glm::max(glm::abs(point - center) - extents, 0.0f)); }

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        // A visible point has x between -w and w, so w + x and w - x are both at least 0 inside.
        planes[2 * i] = rows[3] + rows[i];
        planes[2 * i + 1] = rows[3] - rows[i];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&bounds](Vec4 plane) {
        const Vec3 normal(plane);
        // False only for a box wholly behind this plane.
        return glm::dot(normal, bounds.center) + plane.w + glm::dot(glm::abs(normal), bounds.extents) >= 0;
    });
}

}  // namespace engine
