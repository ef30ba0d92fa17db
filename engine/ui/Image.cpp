#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<Image, RawImage> classes;

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>().Add("sprite", &Image::sprite).Add("keepAspect", &Image::keepAspect);
    fields.Add("fill", &Image::fill).Add("fillAmount", &Image::fillAmount);
    fields.Add("radius", &Image::radius).Add("border", &Image::border).Add("borderColor", &Image::borderColor);
    fields.Add("gradient", &Image::gradient).Add("bottomColor", &Image::bottomColor);
    fields.Add("lip", &Image::lip).Add("gloss", &Image::gloss).Add("shadow", &Image::shadow);
}

void Image::SetNativeSize() {
    if (sprite) Rectangle().SetSize(sprite->NativeSize());
}

void RawImage::Describe(Fields<RawImage>& fields) { fields.Include<Graphic>().Add("texture", &RawImage::texture); }

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    owned = std::move(value);
    texture = owned.get();
}

}  // namespace engine
