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
    /// Whether a shape of one of its own models, as a box along the world's axes, touches the shape.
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
    std::vector<Ref<SceneObject>> spared;  ///< Below it, and kept whole, such as its name, so that it stays readable.
    float fadedOpacity = 0.3f;
    float fadeSeconds = 0.15f;  ///< From whole to faded, and back.
    std::vector<Ref<MeshRenderer>> models;
    std::vector<Ref<SeeThrough>> others;
    std::vector<Ref<Collider>> solids;
    float reach = 0;
    float opacity = 1;
    bool isInTheWay = false;
};

/// On a camera: fades every `Fadeable` that stands between it and the middle of its target's body, or so near before
/// the lens that it would fill much of the picture. What is on the target itself fades only once the camera comes
/// nearer than `headReach` to the target's `head`, which would then fill much of the picture, until it is a little
/// farther off again; having begun or ended, that lasts at least `holdSeconds`, so that the player does not blink.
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
    /// Of a ball that touches the lens from the front: twice this far straight ahead, less to the sides, and nothing
    /// behind the camera, which it does not see.
    float lensReach = 1.5f;
    float clearance = 0.6f;  ///< Kept free at the body's end, so that what the target touches does not fade.
    Ref<SceneObject> head;   ///< Of the target; without one, the target never fades.
    float headReach = 0;     ///< From the camera to the head.
    float headSlack = 0.3f;  ///< How much farther off than `headReach` the camera must be for the target to come back.
    float holdSeconds = 0;   ///< Real seconds.
    bool isNearHead = false;
    double nearHeadChanged = -1e9;  ///< Real time.
    std::vector<Ref<Collider>> touched;

    void FadeTouched();
    bool IsNearHead(Vec3 eye);
    bool IsOnTarget(const SceneObject& object) const { return object.IsWithin(*target); }
};

}  // namespace engine
