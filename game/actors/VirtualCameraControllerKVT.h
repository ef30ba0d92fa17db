#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

namespace engine {
class CameraBrain;
class CameraCollision;
class CameraNoise;
class VirtualCamera;
}  // namespace engine

/// Keeps one of the game's virtual cameras live, and sets how far behind its target it stays.
class VirtualCameraControllerKVT : public Singleton<VirtualCameraControllerKVT> {
public:
    static void Describe(Fields<VirtualCameraControllerKVT>& fields);

    void SetCameraFollow(Ref<SceneObject> target, bool switchCam);
    bool IsFollowing(Ref<SceneObject> target) const;
    /// To the next camera, and from the last to the first.
    void SwitchCamera();
    void ActiveCamera(bool active);
    float TimeChangeCamera() const;
    void ToggleCollider(bool on);

    /// Of every camera.
    void SetFollowDistance(float distance);
    /// From 0 for `baseDistance` to 1 for `maxDistance`.
    void UpdateFovSetting(float percent);
    /// Back to the distance of that setting.
    void ResetBaseViewDistance() { SetFollowDistance(Lerp(baseDistance, maxDistance, fovPercent)); }

    void CameraBigShake(float duration) { Shake(bigShakeMagnitude, duration); }
    void CameraSmallShake() { Shake(smallShakeMagnitude, smallShakeDuration); }

    void OnStart() override;
    void OnUpdate() override { LastPos = Position(); }

    Vec3 LastPos{0};
    bool isDisabled = false;

protected:
    void SetUp() override;

private:
    void Shake(float magnitude, float duration);
    Routine ResetNoiseCo(float wait);
    void ResetNoise();

    std::vector<Ref<VirtualCamera>> cameras;
    float baseDistance = 8;
    float maxDistance = 14;
    float bigShakeMagnitude = 0;
    float smallShakeMagnitude = 0;
    float smallShakeDuration = 0;
    Ref<CameraNoise> _channelPerlin;  ///< Of the camera last shaken.
    Ref<CameraBrain> mainCamera;
    Ref<VirtualCamera> currentCamera;
    std::size_t currentCameraIndex = 0;
    std::vector<Ref<CameraCollision>> colliders;
    float fovPercent = 0;
};
