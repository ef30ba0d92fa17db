#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A flat, unlit ribbon through some points. Its material's texture repeats along it, `tiling.x` times a unit.
class LineRenderer final : public Renderer {
public:
    /// Whether the ribbon turns to the camera, or lies across its object's Z axis.
    enum class Facing { Camera, ObjectZ };

    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vec3>& Positions() const { return positions; }
    /// Fewer than two draw nothing.
    void SetPositions(std::initializer_list<Vec3> value) { positions = value; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    float width = 0.5f;
    bool worldSpace = true;
    Facing facing = Facing::Camera;

private:
    Vec3 WorldPoint(std::size_t index) const;

    std::vector<Vec3> positions;
    Color tint = colors::White;
};

}  // namespace engine
