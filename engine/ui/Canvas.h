#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/WorldSign.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode {
    Overlay,  ///< Over the finished picture. World positions below it are pixels.
    Camera,   ///< Fills the view of its camera, at `planeDistance`. With no camera, an overlay.
    World,    ///< Wherever its object stands.
};

/// Draws the graphics on and below its object, later ones on top, and offers them to fingers.
/// One that fills the screen sets its own pose and size, so animate a child of it. One inside another canvas is an
/// ordinary rectangle there, and only has a `sortOrder` of its own.
class Canvas final : public Component, public WorldSign {
public:
    static void Describe(Fields<Canvas>& fields);

    /// That of the outermost canvas, and `Overlay` for one that lacks the camera it needs.
    RenderMode Mode() const;
    /// What it is seen through: none for an overlay, and in the world the main camera unless it was given one.
    Ref<Camera> ViewCamera() const;
    void SetCamera(Ref<Camera> value);

    /// Pixels to a unit; 1 in the world.
    float ScaleFactor() const;
    RectTransform& Rectangle() const;
    /// The outermost canvas above, or this one.
    const Canvas& Root() const;

    /// Takes the pose and size that the screen asks for.
    void Fit();

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep kept) override;

    int sortOrder = 0;  ///< Higher is drawn later. Among equals, so is the one enabled last.
    /// Its graphics stand over points of the world and move with the camera, as world buttons do. The labels in the
    /// world look at them afresh each time they give way, while the rest of the interface is looked at once it changes.
    bool followsWorld = false;

private:
    void FollowScreen();

    RenderMode mode = RenderMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 1;
    bool followsScreen = false;
};

/// Scales a canvas that fills the screen. Unless told to match a side, it shows at least the reference resolution
/// on both, so that what fits at 1280 by 720 fits on every screen.
class CanvasScaler final : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    /// 0 keeps the width of the reference, 1 its height.
    void SetMatchWidthOrHeight(float value);
    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 referenceResolution{1280, 720};
    std::optional<float> match;
};

/// Fades, locks or lets fingers through everything on and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    /// Whether every group on and above the object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float alpha = 1;
};

/// Cuts what is on and below its object to its upright rectangle, for the eye and for fingers.
class RectClip final : public Component {
public:
    static void Describe(Fields<RectClip>& fields);
};

}  // namespace engine
