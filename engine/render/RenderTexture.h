#pragma once

#include <memory>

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
    /// While drawing: copies the picture into the window.
    void CopyToWindow();

private:
    void Create();

    gpu::Handle color;
    gpu::Handle depth;
    gpu::Handle framebuffer;
    std::unique_ptr<Texture> blank;  ///< Stands in until something has been drawn.
};

}  // namespace engine
