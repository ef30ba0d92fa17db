#pragma once

#include "engine/scene/Component.h"

namespace SimpleCharacter {

/// The pivot that the camera follows. It sits on a point of the character and is turned by the touch panel.
/// Angles are Euler angles in degrees; a positive pitch looks down.
class TPSCameraTargetKVT : public engine::Component {
public:
    /// After whatever carries the character, and before the camera.
    static constexpr int UpdateOrder = 100;

    static void Describe(engine::Fields<TPSCameraTargetKVT>& fields);

    /// What it is turning to.
    engine::Vec3 Angle() const { return isLocked ? lockAngle : targetAngle; }
    /// The steepest that a drag tilts it down.
    float MaxAngleX() const { return maxAngleX; }
    /// Faces the way of its follow point, at once.
    void ResetAngle();
    /// Faces the way of the point: at once, unless it is locked.
    void Look(engine::Ref<engine::SceneObject> point);
    void SetTargetAngleX(float pitch) { targetAngle.x = pitch; }
    /// The same, at once.
    void SetAngleX(float pitch);
    /// The sensitivity, from 0 to 1.
    void UpdateRotateStrength(float percent);
    /// A drag in pixels.
    void UpdateInput(engine::Vec2 delta);
    /// Degrees a pixel of drag turns it, now.
    float RotateStrength() const { return rotateStrength; }

    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Vec3 lockAngle{0};
    bool isLocked = false;  ///< It turns to `lockAngle` and ignores drags.

private:
    /// Where it turns to in `seconds` from `rotation`, after the goal has come from `lastGoal`.
    engine::Quat Trail(engine::Quat rotation, engine::Quat goal, float seconds) const;

    float baseRotateStrength = 0.3f;  ///< Degrees a pixel, like the two other strengths.
    float rotateStrengthRange = 0.1f;
    float rotateSpeed =
        30;  ///< Times a frame's time, the share of the gap to its goal closed in a frame at 60 a second.
    float minAngleX = -88;
    float maxAngleX = 88;
    engine::Ref<engine::SceneObject> followPoint;
    engine::Vec3 targetAngle{0};
    float rotateStrength = 0;
    engine::Quat lastGoal;  ///< What it turned to last frame.
};

}  // namespace SimpleCharacter
