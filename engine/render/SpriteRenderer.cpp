/*
 * Shows a sprite in the world as one flat quad, streamed anew at each Submit, in a size that
 * drawing and bounds both take from ShownSize.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

const Register<SpriteRenderer> classes;

constexpr float PixelsPerUnit = 100;

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<Renderer>().Add("sprite", &SpriteRenderer::sprite).Add("tint", &SpriteRenderer::tint);
    fields.Add("size", &SpriteRenderer::size).Add("faceCamera", &SpriteRenderer::faceCamera);
}

Vec2 SpriteRenderer::ShownSize() const {
    if (!sprite) return Vec2(0);
    const Vec2 native = sprite->NativeSize();
    // With a `size`, the sprite fits inside it undistorted: 200 by 100 in 1 by 1 becomes 1 by 0.5.
    // Without one it becomes 2 by 1.
    const float scale = size ? std::min(size->x / native.x, size->y / native.y) : 1 / PixelsPerUnit;
    return native * scale * Vec2(Object().WorldScale());
}

// A cube of half the diagonal holds the quad however it is turned, so facing the camera needs no
// other bounds.
Bounds SpriteRenderer::WorldBounds() const { return {Position(), Vec3(glm::length(ShownSize()) / 2)}; }

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite) return;
    const Quat rotation = faceCamera ? list.View().rotation : Object().Rotation();
    const Vec2 half = ShownSize() / 2.0f;
    list.Stream().AddQuad(Position(), rotation * axis::Right * half.x, rotation * axis::Up * half.y, tint);
    list.AddStreamedSprites(MaterialAt(0), sprite.Get(), WorldBounds(), sortingOrder);
}

}  // namespace engine
