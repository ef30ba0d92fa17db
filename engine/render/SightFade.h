#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer;

/// A prop that turns see-through while it stands between the camera and what the camera watches, and comes back
/// when it no longer does. A `SightFader` finds it by its colliders, on its object and below it.
class Fadeable final : public Component {
public:
    /// After the fader has told it this frame.
    static constexpr int UpdateOrder = 220;

    static void Describe(Fields<Fadeable>& fields);

    /// For this frame.
    void Obstruct() { isInTheWay = true; }
    float Opacity() const { return opacity; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::vector<Ref<MeshRenderer>> renderers;  ///< What turns see-through; those on and below it if none are named.
    float fadedOpacity = 0.3f;
    float fadeSeconds = 0.15f;  ///< From whole to faded, and back.
    float opacity = 1;
    bool isInTheWay = false;
};

/// On a camera: fades every `Fadeable` whose colliders stand between it and the middle of its target's body, or so near
/// the lens that they would fill much of the picture.
class SightFader final : public Component {
public:
    /// After the camera has moved.
    static constexpr int UpdateOrder = 210;

    static void Describe(Fields<SightFader>& fields);
    void OnLateUpdate() override;

    Ref<SceneObject> target;

private:
    LayerMask layers;
    float height = 1;        ///< Of the body's middle above the target.
    float radius = 0.3f;     ///< Of the line of sight.
    float lensReach = 1.5f;  ///< From the camera.
    float clearance = 0.6f;  ///< Kept free at the body's end, so that what the target touches does not fade.
    std::vector<Ref<Collider>> touched;

    void FadeTouched();
};

}  // namespace engine
