/*
 * Scales a camera's view once, on creation, by the screen's aspect ratio relative to a reference
 * resolution. The helpers compute the ratios, and the component applies the result to both the
 * orthographic size and the field of view.
 */
#include "foundation/core/AutoSizeCameraKVT.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"

namespace NQExtension {

using namespace engine;

const Register<AutoSizeCameraKVT> classes;

namespace CameraExtensionKVT {

// The orthographic size is half the visible height: 5 at an aspect of 1.6 gives 16 by 10.
Vec2 GetSize(const Camera& camera) { return 2 * camera.orthographicSize * Vec2(camera.Aspect(), 1); }

float GetCurrentRatio(AutoSizeMatchType matchType) { return GetDefaultRatio(matchType, Screen::Size()); }

float GetDefaultRatio(AutoSizeMatchType matchType, Vec2 reference) {
    return matchType == AutoSizeMatchType::Width ? reference.x / reference.y : reference.y / reference.x;
}

float GetSizeRatioByScreen(AutoSizeMatchType matchType, Vec2 reference) {
    // With Width and a reference of 1920x1080, a 2400x1080 screen gives 2.222 / 1.778 = 1.25.
    // Height gives the inverse, 0.8.
    return GetCurrentRatio(matchType) / GetDefaultRatio(matchType, reference);
}

}  // namespace CameraExtensionKVT

void AutoSizeCameraKVT::Describe(Fields<AutoSizeCameraKVT>& fields) {
    fields.Require<Camera>()
        .Add("defaultScreen", &AutoSizeCameraKVT::defaultScreen)
        .Add("matchType", &AutoSizeCameraKVT::matchType);
}

void AutoSizeCameraKVT::OnCreate() {
    mainCamera = GetComponent<Camera>();
    // The unscaled values are kept before the camera is changed. At a ratio of 1.25, a size of 5
    // becomes 6.25.
    defaultOrthoSize = mainCamera->orthographicSize;
    defaultFieldOfView = mainCamera->fieldOfView;

    const float ratio = CameraExtensionKVT::GetSizeRatioByScreen(matchType, defaultScreen);
    mainCamera->orthographicSize = defaultOrthoSize * ratio;
    mainCamera->fieldOfView = defaultFieldOfView * ratio;
}

}  // namespace NQExtension
