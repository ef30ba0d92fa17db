/*
 * Copies what projection needs out of the camera, so a camera that changes afterwards needs a new
 * projection.
 */
#include "engine/ui/ScreenProjection.h"

#include "engine/render/Camera.h"

namespace engine {

ScreenProjection::ScreenProjection(const Camera& camera)
    : position(camera.Position()),
      facing(camera.Object().Rotation()),
      back(glm::conjugate(facing)),
      pixels(camera.PixelSize()),
      nearClip(camera.nearClip),
      orthographic(camera.orthographic) {
    const float tan = orthographic ? camera.orthographicSize : glm::tan(glm::radians(camera.fieldOfView / 2));
    // At 60 degrees and 1600 by 900 pixels, about 1.03 by 0.58 for each unit ahead.
    halfSlope = Vec2(pixels.x / pixels.y, 1) * tan;
}

}  // namespace engine
