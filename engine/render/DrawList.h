#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A run of triangles and how it looks.
struct DrawItem {
    const Material* material = nullptr;
    Bounds bounds;  ///< In the world.
    int order = 0;
    Mesh* mesh = nullptr;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    const Mat4* matrix = nullptr;  ///< Null for a mesh in world coordinates.
    Color tint = colors::White;
    Texture* texture = nullptr;
    gpu::Blend blend = gpu::Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
};

/// What the renderers show to one view.
class DrawList {
public:
    /// Empties the list. `isForShadows` asks only for what casts them.
    void Begin(const engine::View& value, bool isForShadows = false);
    bool IsForShadows() const { return forShadows; }
    const engine::View& View() const { return view; }
    /// Whether something there is in sight, and no farther than a `drawDistance` that is not 0.
    bool Wants(Layer layer, const Bounds& bounds, float drawDistance) const;
    /// What is good enough for a model there, shown at that scale.
    Fineness FinenessFor(const Bounds& bounds, float scale = 1) const;

    /// A whole mesh, as its material has it. The item can be adjusted until the next is added.
    DrawItem& Add(Mesh& mesh, const Material& material, const Bounds& bounds, int order = 0);

    /// Takes triangles, in world coordinates, that are made anew for each view.
    Mesh& Stream() { return stream; }
    /// All that went into the stream since the last such item.
    DrawItem& AddStreamed(const Material& material, const Bounds& bounds, int order);
    /// The same, unlit, blended and seen from both sides. A null texture leaves the material's.
    DrawItem& AddStreamedSprites(const Material& material, Texture* texture, const Bounds& bounds, int order);

    std::vector<DrawItem> items;

private:
    engine::View view;
    bool forShadows = false;
    Mesh stream;
    std::size_t streamedIndices = 0;
};

/// A white spot that fades out towards its edge.
Texture& SoftDot();

}  // namespace engine
