#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer;
struct Shape;

/// What else than a model a `Fadeable` turns see-through with the rest of it, such as the letters painted on it.
class SeeThrough {
public:
    /// From 1, whole, down to 0.
    virtual void SetSeeThrough(float opacity) = 0;

protected:
    ~SeeThrough() = default;
};

/// A thing that turns see-through while it stands between the camera and what the camera watches, and comes back when
/// it no longer does. It stands where its solid colliders are, on its object and below it; or, while none of them is
/// on, where its own models are. What lies below another `Fadeable` belongs to that one.
class Fadeable final : public Component {
public:
    /// After the fader has told it this frame.
    static constexpr int UpdateOrder = 220;

    static void Describe(Fields<Fadeable>& fields);

    /// Those that are enabled.
    static const std::vector<Fadeable*>& All();

    /// For this frame.
    void Obstruct() { isInTheWay = true; }
    float Opacity() const { return opacity; }
    /// Looks for its own models and colliders again, after its models have changed.
    void FindParts();
    /// A collider of its own is on, and queries find it by that.
    bool HasSolids() const;
    /// Whether one of its own models, as a box along the world's axes, touches the shape.
    bool MeetsByModels(const Shape& shape) const;
    /// How far from its object its own models reached when it last looked for them, with a margin for their moves.
    float Reach() const { return reach; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Show(float value);

    std::vector<Ref<MeshRenderer>> renderers;  ///< What turns see-through; its own models if none are named.
    float fadedOpacity = 0.3f;
    float fadeSeconds = 0.15f;  ///< From whole to faded, and back.
    std::vector<Ref<MeshRenderer>> models;
    std::vector<Ref<SeeThrough>> others;
    std::vector<Ref<Collider>> solids;
    float reach = 0;
    float opacity = 1;
    bool isInTheWay = false;
};

/// On a camera: fades every `Fadeable` that stands between it and the middle of its target's body, or so near the lens
/// that it would fill much of the picture. What is on the target itself fades only by the lens, or all of it once the
/// camera comes nearer than `headReach` to the target's `head`, which would then fill much of the picture, until it is
/// a little farther off again.
class SightFader final : public Component {
public:
    /// After the camera has moved.
    static constexpr int UpdateOrder = 210;

    static void Describe(Fields<SightFader>& fields);
    void OnLateUpdate() override;

    Ref<SceneObject> target;

private:
    LayerMask layers = LayerMask::All();  ///< Of the colliders that stand for a `Fadeable`.
    float height = 1;                     ///< Of the body's middle above the target.
    float radius = 0.3f;                  ///< Of the line of sight.
    float lensReach = 1.5f;               ///< From the camera.
    float clearance = 0.6f;  ///< Kept free at the body's end, so that what the target touches does not fade.
    Ref<SceneObject> head;   ///< Of the target; without one, the target fades only by the lens.
    float headReach = 0;     ///< From the camera to the head.
    bool isNearHead = false;
    std::vector<Ref<Collider>> touched;

    void FadeTouched(bool sparesTarget);
    bool IsOnTarget(const SceneObject& object) const { return object.IsWithin(*target); }
};

}  // namespace engine
