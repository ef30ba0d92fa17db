#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {

/// Takes the stair steps out of a finished picture by blurring along its edges. On a software rasteriser this costs a
/// fraction of what the `EdgeSmoother`'s four samples a pixel do.
class EdgeFilter {
public:
    EdgeFilter();

    /// Works on the target that is bound, and keeps its depths.
    void Apply(Int2 size);

private:
    void CopyTarget(Int2 size);

    gpu::Program program;
    Mesh cover;
    std::unique_ptr<RenderTexture> copy;
};

}  // namespace engine
