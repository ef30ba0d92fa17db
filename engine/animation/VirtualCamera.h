#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Where a camera stands, and how wide it sees.
struct CameraShot {
    Vec3 position{0};
    Quat rotation;
    float fieldOfView = 60;
};

/// A point of view that the `CameraBrain` can take: of those that are enabled, the one enabled last is live.
/// It is its object's pose, unless the companions below, on the same object, change that.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// None if none is enabled.
    static Ref<VirtualCamera> Live();
    /// Works out this frame's shot.
    CameraShot Aim(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;  ///< Has no say while it is the object that a `ThirdPersonFollow` is behind.
    float fieldOfView = 60;
};

/// Keeps a virtual camera behind what it follows, facing the same way.
class ThirdPersonFollow final : public Component {
public:
    static void Describe(Fields<ThirdPersonFollow>& fields);

    /// The point that the camera swings around, which trails the target a little but keeps up with a teleport.
    Vec3 TrackPivot(const SceneObject& target, float seconds);

    float distance = 8;

private:
    Vec3 offset{0};   ///< From the target to the pivot, along the target's axes.
    Vec3 damping{0};  ///< Seconds by which the pivot lags, along each axis of the world.
    float teleportDistance = 6;
    Vec3 pivot{0};
};

/// While enabled, pulls a following camera in at once so that nothing solid is between it and its pivot, and lets it
/// out again gently, never faster than `letOutSpeed`. Where a wall would bring it nearer than `nearest` to what it
/// follows, into the back of a head, it rises over the pivot, no steeper than `steepest`, or dips under a ceiling, no
/// flatter than `flattest`, or turns round it, as little as it can, and looks at it; it swings there and back no faster
/// than `swingSpeed`, so that nothing but a wall moves it in a jump. Where none of that helps, it comes as near as the
/// solids make it.
class CameraCollision final : public Component {
public:
    static void Describe(Fields<CameraCollision>& fields);

    /// Where the camera stands, `wanted` from the pivot along `direction` if nothing is in the way; `kept` is the point
    /// that it keeps `nearest` from.
    Vec3 ClearPlace(Vec3 pivot, Vec3 kept, Vec3 direction, float wanted, float seconds);

private:
    /// How far a sphere gets from the pivot along the direction.
    float Reach(Vec3 pivot, Vec3 direction, float wanted, float sphere) const;
    /// Risen by `degrees.x` over the pivot, then turned round it by `degrees.y`.
    static Vec3 Swung(Vec3 direction, Vec2 degrees);
    /// Degrees by which it may rise over a pivot that it looks at along `direction`: down to `x`, up to `y`.
    Vec2 RiseRange(Vec3 direction) const;
    /// The least swing at which the camera can stand `nearest` from `kept` or more, or `wanted` from the pivot, both
    /// now and once both have moved by `soon`; or, where none can, the one that comes nearest to that.
    Vec2 NeededSwing(Vec3 pivot, Vec3 kept, Vec3 soon, Vec3 direction, float wanted) const;
    /// How far what it follows, at `kept`, will have gone `leadSeconds` on, short of where a body `bodyRadius` wide
    /// stops against what stands there; so that the camera begins to swing before the player backs into a wall.
    Vec3 Soon(Vec3 kept, float seconds);
    /// Where a turn of the view will have taken the way back from the pivot `leadSeconds` on.
    Vec3 TurnAhead(Vec3 direction, float seconds);

    LayerMask layers = LayerMask::All();
    float radius = 0.4f;
    float returnSeconds = 0.25f;  ///< By which letting out eases in and out.
    float letOutSpeed = 6;        ///< Metres a second, away from the pivot.
    float swingSpeed = 90;        ///< Degrees a second, over and round the pivot.
    float leadSeconds = 0;        ///< How far ahead it looks for the place it will need.
    float comeInSpeed = 0;        ///< Metres a second, towards the pivot ahead of a turn into a wall; 0 waits for it.
    float nearest = 0;            ///< Metres from what it follows; 0 lets the camera come right up to it.
    float bodyRadius = 0.5f;      ///< Metres from a wall at which what it follows stops, looking ahead.
    float steepest = 70;          ///< Degrees below the level that it may look down at the pivot from, by rising.
    float flattest = 90;          ///< The same, that it may come down to under a ceiling; 90 keeps it from dipping.
    float distance = -1;          ///< From the pivot, as it stood last frame; less than 0 before the first.
    float letOutBy = 0;           ///< Metres a second, as it gathers speed.
    std::optional<Vec3> lastKept;
    std::optional<Vec3> lastDirection;
    Vec2 swing{0};
};

/// Shakes a virtual camera.
class CameraNoise final : public Component {
public:
    static void Describe(Fields<CameraNoise>& fields);

    Quat Wobble() const;

    float gain = 0;  ///< About the widest swing, in degrees.

private:
    float frequency = 8;  ///< Swings a second.
};

/// On the main camera: takes the live virtual camera's shot each frame, and blends when that camera or what it
/// follows changes.
class CameraBrain final : public Component {
public:
    /// After the pivots that cameras follow, and before whatever follows the picture.
    static constexpr int UpdateOrder = 200;

    static void Describe(Fields<CameraBrain>& fields);
    void OnLateUpdate() override;

    float blendSeconds = 0.6f;

private:
    Ref<VirtualCamera> live;
    Ref<SceneObject> followed;
    CameraShot blendStart;
    float blendProgress = 1;
};

}  // namespace engine
