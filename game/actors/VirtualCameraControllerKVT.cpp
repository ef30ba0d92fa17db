#include "game/actors/VirtualCameraControllerKVT.h"

#include "engine/animation/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/app/DataManagerKVT.h"

namespace {
const Register<VirtualCameraControllerKVT> classes;
}

void VirtualCameraControllerKVT::Describe(Fields<VirtualCameraControllerKVT>& fields) {
    using Self = VirtualCameraControllerKVT;
    fields.Add("cameras", &Self::cameras).Add("baseDistance", &Self::baseDistance);
    fields.Add("maxDistance", &Self::maxDistance).Add("bigShakeMagnitude", &Self::bigShakeMagnitude);
    fields.Add("smallShakeMagnitude", &Self::smallShakeMagnitude).Add("smallShakeDuration", &Self::smallShakeDuration);
}

void VirtualCameraControllerKVT::SetUp() {
    mainCamera = Scenes::Find<CameraBrain>();
    colliders = Object().GetComponentsInChildren<CameraCollision>();
    for (const auto& camera : cameras) camera->SetEnabled(false);
    ActiveCamera(true);
}

void VirtualCameraControllerKVT::OnStart() {
    UpdateFovSetting(DataManagerKVT::Ins()->FOVSeting());
    DataManagerKVT::OnChangeFOV.Add(this, &VirtualCameraControllerKVT::UpdateFovSetting);
}

void VirtualCameraControllerKVT::SetCameraFollow(Ref<SceneObject> target, bool switchCam) {
    if (switchCam) SwitchCamera();
    currentCamera->follow = currentCamera->lookAt = target;
}

bool VirtualCameraControllerKVT::IsFollowing(Ref<SceneObject> target) const { return currentCamera->follow == target; }

void VirtualCameraControllerKVT::SwitchCamera() {
    currentCamera->SetEnabled(false);
    currentCameraIndex = (currentCameraIndex + 1) % cameras.size();
    ActiveCamera(true);
}

void VirtualCameraControllerKVT::ActiveCamera(bool active) {
    currentCamera = cameras.at(currentCameraIndex);
    currentCamera->SetEnabled(active);
    isDisabled = !active;
}

float VirtualCameraControllerKVT::TimeChangeCamera() const { return mainCamera->blendSeconds; }

void VirtualCameraControllerKVT::ToggleCollider(bool on) {
    for (const auto& collider : colliders) collider->SetEnabled(on);
}

void VirtualCameraControllerKVT::SetFollowDistance(float distance) {
    for (const auto& camera : cameras) camera->GetComponent<ThirdPersonFollow>()->distance = distance;
}

void VirtualCameraControllerKVT::UpdateFovSetting(float percent) {
    fovPercent = percent;
    ResetBaseViewDistance();
}

void VirtualCameraControllerKVT::Shake(float magnitude, float duration) {
    _channelPerlin = currentCamera->GetComponent<CameraNoise>();
    _channelPerlin->gain = magnitude;
    StartRoutine(ResetNoiseCo(duration));
}

Routine VirtualCameraControllerKVT::ResetNoiseCo(float wait) {
    co_await Seconds(wait);
    ResetNoise();
}

void VirtualCameraControllerKVT::ResetNoise() {
    tween::Value(this, _channelPerlin->gain, 0, 1, [noise = _channelPerlin](float gain) { noise->gain = gain; });
}
