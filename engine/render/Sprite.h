#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// A drawing from an SVG file, rasterised when it is first shown. `Size` is the width and height of its `svg` element.
/// Bound as a plain texture it is mipmapped, which suits the world; the interface asks for a `Raster`.
class Sprite final : public Texture {
public:
    /// Throws `ContentError` unless the text is an SVG with a width and height, or a view box.
    explicit Sprite(std::string svg);

    Vec2 NativeSize() const { return Size(); }
    /// The margins that do not stretch when it is sliced: left, bottom, right, top, from `data-border="l b r t"`.
    Vec4 Border() const { return border; }

    /// The whole drawing, crisp when shown at `scale` times its native size. It lives as long as the sprite.
    Texture& Raster(float scale);

    /// Draws it anew at exactly that scale.
    Picture Rasterise(float scale) const;

    Picture Read() override;
    void Bind(int unit = 0, Wrap wrap = Wrap::Clamp) override;

private:
    std::string svg;
    Vec4 border{0};
    std::map<int, std::unique_ptr<Texture>> rasters;  ///< By half octaves of scale.
    std::unique_ptr<Texture> mipmapped;
};

}  // namespace engine
