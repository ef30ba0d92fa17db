/*
 * Small helpers that set a sprite, change a pivot without moving the rectangle, and turn a world
 * point into canvas coordinates.
 */
#include "foundation/gui/CanvasUIExtension.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace NQExtension::CanvasUIExtension {

using namespace engine;

void SetSprite(Ref<Image> image, Ref<Sprite> sprite, bool setNativeSize) {
    image->SetSprite(sprite);
    if (setNativeSize) image->SetNativeSize();
}

void SetPivot(Ref<RectTransform> rect, Vec2 pivot) {
    if (!rect) return;
    SceneObject& object = rect->Object();
    // Worked out while the old pivot still stands. For a width of 100, pivot x from 0 to 0.5 gives
    // 50, which the next line makes 100 at scale 2 and turns by the rotation.
    const Vec3 shift((pivot - rect->Pivot()) * rect->Size(), 0);
    const Vec3 position = object.LocalPosition() + object.LocalRotation() * (shift * object.LocalScale());
    rect->SetPivot(pivot);
    object.SetLocalPosition(position);
}

Vec2 ConvertToCanvasAnchorPos(Ref<Camera> camera, Ref<RectTransform> canvas, Vec3 worldPoint) {
    // Viewport x 0.75 on a canvas 720 wide gives 180, to the right of the centre.
    return (Vec2(camera->WorldToViewport(worldPoint)) - 0.5f) * canvas->Size();
}

}  // namespace NQExtension::CanvasUIExtension
