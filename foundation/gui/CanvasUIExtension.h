#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace NQExtension::CanvasUIExtension {

/// Shows the sprite, at its own size unless told otherwise.
void SetSprite(engine::Ref<engine::Image> image, engine::Ref<engine::Sprite> sprite, bool setNativeSize = true);

/// For a graphic or a sprite renderer.
template <class T>
void SetAlpha(const engine::Ref<T>& tinted, float alpha) {
    tinted->SetTint(tinted->Tint().WithAlpha(alpha));
}

/// The rectangle stays where it is. Does nothing for an empty reference.
void SetPivot(engine::Ref<engine::RectTransform> rect, engine::Vec2 pivot);
/// Where the camera shows the point, measured from the centre of the canvas.
engine::Vec2 ConvertToCanvasAnchorPos(engine::Ref<engine::Camera> camera, engine::Ref<engine::RectTransform> canvas,
                                      engine::Vec3 worldPoint);

}  // namespace NQExtension::CanvasUIExtension
