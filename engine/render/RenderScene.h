#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/render/SceneryBatches.h"

namespace engine {

class Camera;
class Light;
class LodGroup;
class Renderer;

/// Everything enabled that has a part in the picture.
class RenderScene final : public System {
public:
    void Add(Renderer& renderer);
    /// Does nothing if it is not there.
    void Remove(Renderer& renderer);

    /// Brings the scenery and the levels of detail up to date.
    void Prepare(Vec3 cameraPosition);
    void Collect(DrawList& list);

    std::vector<Camera*> cameras;  ///< In the order they were enabled, as are the lights.
    std::vector<Light*> lights;
    std::vector<LodGroup*> lodGroups;
    SceneryBatches scenery;

private:
    std::vector<Renderer*> renderers;  ///< Without those that are merged into the scenery.
};

}  // namespace engine
