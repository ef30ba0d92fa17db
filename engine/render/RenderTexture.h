#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture, with a depth buffer, that a camera draws into.
class RenderTexture final : public Texture {
public:
    /// At least 1 by 1.
    explicit RenderTexture(Int2 size);

    /// What was last drawn; fully transparent if nothing was, as with no graphics.
    Picture Read() override;
    void Bind(int unit = 0, Wrap wrap = Wrap::Clamp) override;

    /// While drawing: all that follows goes into this texture.
    void BindAsTarget();

private:
    void Create();

    gpu::Handle color;
    gpu::Handle depth;
    gpu::Handle framebuffer;
};

}  // namespace engine
