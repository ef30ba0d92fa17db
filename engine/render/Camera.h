#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< A unit vector.
};

/// Looks along its object's forward axis. The main camera is drawn on the screen each frame, any other on request.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The last enabled of those that are `isMain` and have no target texture; none if there is none.
    static Ref<Camera> Main();

    /// Of the target texture, or else of the screen.
    Int2 PixelSize() const;
    float Aspect() const;
    /// From the world to clip space.
    Mat4 ViewProjection() const;

    /// X and Y run from 0 to 1 across the picture; Z is the distance ahead, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The reverse of `WorldToScreen`.
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// Draws once into the target texture, also while disabled. Does nothing without one, or with no graphics.
    void Render() const;

    void OnEnable() override;
    void OnDisable() override;

    bool isMain = true;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that is shown.
    float nearClip = 0.3f;
    float farClip = 400;
    LayerMask cullingMask = LayerMask::All();
    std::optional<Color> clearColor;  ///< None shows the sky.
    /// For portraits: daylight from over the camera's shoulder, whatever the scene's light, and no fog or shadows.
    bool studioLight = false;
    Ref<RenderTexture> targetTexture;

private:
    /// Half the width and height that are seen at that distance.
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
