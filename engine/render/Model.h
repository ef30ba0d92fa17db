#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

/// What a part of a model takes over from its group unless it says otherwise.
struct PartStyle {
    static void Describe(Fields<PartStyle>& fields);

    std::optional<Color> color;
    std::optional<Color> topColor;  ///< Makes a gradient from `color` at its lowest point.
    std::optional<float> glow;
    std::optional<bool> keepColor;
    std::optional<bool> faceted;
    std::optional<float> detail;  ///< Multiplies the number of sides.
    std::optional<int> slot;      ///< Which of the renderer's materials draws it.
};

/// One primitive, named by the field that gives its size, or a group of parts. See docs/drawing.md.
struct ModelPart : PartStyle {
    static void Describe(Fields<ModelPart>& fields);

    std::optional<Vec3> box, sphere, dome, cylinder, cone, capsule, torus, wedge, prism, star;
    std::vector<Vec2> polygon;
    std::vector<ModelPart> parts;

    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};
    bool mirror = false;  ///< Adds its mirror image across the X = 0 plane of its group.

    float round = 0;
    float taper = 1;
    std::optional<int> sides;  ///< Of a star, its points.
    float arc = 360;
    float inner = 0.5f;
    float depth = 0.1f;
};

/// Coloured primitives, merged into one mesh for each material slot when they are first needed.
class Model final : public Asset, public PartStyle {
public:
    static void Describe(Fields<Model>& fields);
    void OnLoaded() override;

    /// By slot.
    std::span<Mesh> Meshes(Fineness fineness = Fineness::Fine);
    const Bounds& LocalBounds();
    /// The box of each of its shapes as placed, along the model's axes: a closer outline than `LocalBounds`.
    std::span<const Bounds> Pieces();
    std::size_t TriangleCount();

private:
    std::vector<ModelPart> parts;
    std::array<std::vector<Mesh>, 3> meshes;  ///< By fineness.
    std::optional<Bounds> bounds;
    std::vector<Bounds> pieces;
};

}  // namespace engine
