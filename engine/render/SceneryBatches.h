#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class DrawList;
class Material;
class MeshRenderer;
class RenderScene;

/// Merges the models that stand still into one mesh for each square of the map and each way of being drawn.
class SceneryBatches {
public:
    /// It is merged before the next picture, so until then it can be placed at no cost.
    void Offer(MeshRenderer& renderer);
    void Withdraw(MeshRenderer& renderer);

    /// Takes what it merges out of the scene's own list.
    void MergeWaiting(RenderScene& scene);
    void Collect(DrawList& list);

private:
    struct Key {
        Int2 square;
        Ref<const Material> material;
        Layer layer;
        float drawDistance;
        bool castsShadows;

        bool operator==(const Key&) const = default;
    };

    struct Batch {
        void Rebuild();

        Key key;
        std::vector<MeshRenderer*> members;
        Mesh fine;
        Mesh coarse;
        Bounds bounds;
        bool isStale = true;
    };

    void Merge(MeshRenderer& renderer);

    std::vector<Ref<MeshRenderer>> waiting;
    std::vector<Batch> batches;
};

}  // namespace engine
