/*
 * Keeps a drawing as SVG text and turns it into pixels only on demand. The constructor reads just
 * the size and margins from the text. Raster caches a texture for each step of scale, Bind keeps
 * one mipmapped texture for the world, and both get their pixels from Rasterise.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float LargestRaster = 2048;
/// Only backdrops get this large, and they bear being stretched.
constexpr float MostPixels = 1200 * 1000;
constexpr float MipmappedSide = 256;

const FileType svgFiles{
    ".svg", [](std::string text) -> std::unique_ptr<Asset> { return std::make_unique<Sprite>(std::move(text)); }};

/// The leading numbers of an attribute of the `svg` element; 0 for each that is not there.
Vec4 Numbers(std::string_view svg, std::string_view attribute) {
    // Without an `svg` element this is empty, every number is 0, and SizeOf throws.
    std::string element(svg.substr(std::min(svg.find("<svg"), svg.size())));
    element.resize(std::min(element.find('>'), element.size()));
    std::ranges::replace_if(
        element, [](char c) { return std::string_view("\"',\t\r\n").find(c) != std::string::npos; }, ' ');
    // The leading space keeps `width` from matching inside `stroke-width`; tabs and line breaks
    // have become spaces by now, so they serve as well.
    const std::string opening = fmt::format(" {}=", attribute);
    const std::size_t start = element.find(opening);
    Vec4 numbers{0};
    if (start == std::string::npos) return numbers;
    std::istringstream text(element.substr(start + opening.size()));
    // The classic locale reads a point as the decimal sign whatever the user's settings.
    text.imbue(std::locale::classic());
    text >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

Int2 SizeOf(std::string_view svg) {
    Vec2 size{Numbers(svg, "width").x, Numbers(svg, "height").x};
    // A view box of `0 0 64 32` gives 64 by 32. It replaces both sides even if only one is
    // missing.
    if (const Vec4 box = Numbers(svg, "viewBox"); size.x <= 0 || size.y <= 0) size = {box.z, box.w};
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > 16384) {
        throw ContentError("a sprite needs an svg element with a width and a height");
    }
    return glm::round(size);
}

}  // namespace

Sprite::Sprite(std::string svg)
    : Texture(SizeOf(svg)), svg(std::move(svg)), border(Numbers(this->svg, "data-border")) {}

Picture Sprite::Rasterise(float scale) const {
    const Vec2 native = NativeSize();
    // The tightest limit wins: 1000 by 500 at scale 4 is held to 2.048 by its side and 1.549 by
    // its area, giving 1549 by 775.
    scale =
        std::min({scale, LargestRaster / std::max(native.x, native.y), std::sqrt(MostPixels / (native.x * native.y))});
    const Int2 wanted = glm::max(glm::round(native * scale), 1.0f);
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, wanted.x, wanted.y);
    SDL_RWclose(source);
    if (!surface) {
        Log::Error("{} cannot be drawn: {}", Path(), SDL_GetError());
        return Picture(wanted);
    }
    // The rasteriser rounds its size up, which can add an empty row or column.
    Picture picture(glm::min(wanted, Int2(surface->w, surface->h)));
    for (int y = 0; y < picture.size.y; ++y) {
        // Flips the picture, so its first row is the drawing's lowest. Rows are copied singly
        // because `pitch` may be wider than the pixels.
        const char* row = static_cast<const char*>(surface->pixels) + (picture.size.y - 1 - y) * surface->pitch;
        std::memcpy(&picture.pixels[y * picture.size.x], row, picture.size.x * sizeof(Pixel));
    }
    SDL_FreeSurface(surface);
    return picture;
}

Texture& Sprite::Raster(float scale) {
    // Written so that zero, negative and NaN scales all end at 1/16.
    const float bounded = scale > 1 / 16.0f ? std::min(scale, 16.0f) : 1 / 16.0f;
    // Rounds up to a half octave, so a raster is hardly ever enlarged: 1.5 gives step 2, drawn at
    // 2. The 0.05 lets 1.01 still use step 0. Steps run from -8 to 8.
    const int step = static_cast<int>(std::ceil(std::log2(bounded) * 2 - 0.05f));
    std::unique_ptr<Texture>& raster = rasters[step];
    if (!raster) {
        raster = std::make_unique<Texture>(Rasterise(std::exp2(step / 2.0f)));
        raster->KeepNoCopy();
    }
    return *raster;
}

Picture Sprite::Read() { return Rasterise(1); }

void Sprite::Bind(int unit, Wrap wrap) {
    if (!mipmapped) {
        const float longerSide = std::max(NativeSize().x, NativeSize().y);
        // Small drawings are enlarged to a longer side of 256, so 64 is drawn at 4 times; larger
        // ones keep their native size.
        mipmapped = std::make_unique<Texture>(Rasterise(std::max(1.0f, MipmappedSide / longerSide)));
        mipmapped->UseMipmaps();
        mipmapped->KeepNoCopy();
    }
    mipmapped->Bind(unit, wrap);
}

}  // namespace engine
