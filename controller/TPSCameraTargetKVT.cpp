#include "controller/TPSCameraTargetKVT.h"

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
}

void TPSCameraTargetKVT::Look(Ref<SceneObject> point) {
    if (!isLocked) Object().SetRotation(point->Rotation());
    targetAngle = point->EulerAngles();
}

void TPSCameraTargetKVT::SetAngleX(float pitch) {
    SetTargetAngleX(pitch);
    NQExtension::TransformExtensionKVT::SetEulerAngleX(Object(), pitch);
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
}

void TPSCameraTargetKVT::OnLateUpdate() {
    Object().SetPosition(followPoint->Position());
    if (isLocked) targetAngle = lockAngle;
    Object().SetRotation(Lerp(Object().Rotation(), FromEuler(Angle()), Clamp01(rotateSpeed * Time::Delta())));
}

}  // namespace SimpleCharacter
