#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"

namespace engine {

/// Takes the stair steps out of what is drawn between `Begin` and `End`.
class EdgeSmoother {
public:
    /// Binds a target of its own.
    void Begin(Int2 newSize);
    /// Puts the picture into the target, or with null into the window, and leaves that bound.
    void End(RenderTexture* target);

private:
    Int2 size{0};
    gpu::Handle color;
    gpu::Handle depth;
    gpu::Handle framebuffer;
    std::unique_ptr<RenderTexture> resolved;
};

}  // namespace engine
