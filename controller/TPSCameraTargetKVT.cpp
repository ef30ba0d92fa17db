#include "controller/TPSCameraTargetKVT.h"

#include <cmath>

#include "controller/UITouchPanelKVT.h"
#include "engine/core/Time.h"
#include "foundation/core/TransformExtensionKVT.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<TPSCameraTargetKVT> classes;
}

void TPSCameraTargetKVT::Describe(Fields<TPSCameraTargetKVT>& fields) {
    fields.Add("baseRotateStrength", &TPSCameraTargetKVT::baseRotateStrength)
        .Add("rotateStrengthRange", &TPSCameraTargetKVT::rotateStrengthRange)
        .Add("rotateSpeed", &TPSCameraTargetKVT::rotateSpeed)
        .Add("minAngleX", &TPSCameraTargetKVT::minAngleX)
        .Add("maxAngleX", &TPSCameraTargetKVT::maxAngleX)
        .Add("followPoint", &TPSCameraTargetKVT::followPoint)
        .Add("targetAngle", &TPSCameraTargetKVT::targetAngle);
}

void TPSCameraTargetKVT::ResetAngle() {
    targetAngle = followPoint->EulerAngles();
    Object().SetEulerAngles(targetAngle);
    lastGoal = Object().Rotation();
}

void TPSCameraTargetKVT::Look(Ref<SceneObject> point) {
    if (!isLocked) {
        Object().SetRotation(point->Rotation());
        lastGoal = point->Rotation();
    }
    targetAngle = point->EulerAngles();
}

void TPSCameraTargetKVT::SetAngleX(float pitch) {
    SetTargetAngleX(pitch);
    NQExtension::TransformExtensionKVT::SetEulerAngleX(Object(), pitch);
    lastGoal = Object().Rotation();
}

void TPSCameraTargetKVT::UpdateRotateStrength(float percent) {
    rotateStrength = baseRotateStrength + rotateStrengthRange * (2 * percent - 1);
}

void TPSCameraTargetKVT::UpdateInput(Vec2 delta) {
    if (isLocked) return;
    targetAngle.x = glm::clamp(targetAngle.x - delta.y * rotateStrength, minAngleX, maxAngleX);
    targetAngle.y += delta.x * rotateStrength;
}

void TPSCameraTargetKVT::OnCreate() {
    UITouchPanelKVT::OnChangeInput.Add(this, &TPSCameraTargetKVT::UpdateInput);
    rotateStrength = baseRotateStrength;
    lastGoal = Object().Rotation();
}

void TPSCameraTargetKVT::OnLateUpdate() {
    Object().SetPosition(followPoint->Position());
    if (isLocked) targetAngle = lockAngle;
    const Quat goal = FromEuler(Angle());
    Object().SetRotation(Trail(Object().Rotation(), goal, Time::Delta()));
    lastGoal = goal;
}

Quat TPSCameraTargetKVT::Trail(Quat rotation, Quat goal, float seconds) const {
    // `rotateSpeed` times a frame's time is the share of the gap closed in a frame at the rate it was tuned at. At that
    // rate a steady drag trails by its speed over `rate` below, and so it does at every rate: the pivot closes its gap
    // as x' = rate (goal - x), solved over the frame with the goal taken to move evenly, as a drag moves it.
    constexpr float TunedRate = 60;
    if (seconds <= 0 || rotateSpeed <= 0) return rotation;
    if (rotateSpeed >= TunedRate) return goal;
    const float rate = TunedRate * rotateSpeed / (TunedRate - rotateSpeed);
    const float kept = std::exp(-rate * seconds);
    const float lagged = (1 - kept) / (rate * seconds);
    const Quat leftOver = Lerp(Quat(), glm::inverse(lastGoal) * rotation, kept);
    const Quat behind = Lerp(Quat(), glm::inverse(goal) * lastGoal, lagged);
    return glm::normalize(goal * behind * leftOver);
}

}  // namespace SimpleCharacter
