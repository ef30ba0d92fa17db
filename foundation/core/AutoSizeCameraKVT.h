#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace NQExtension {

enum class AutoSizeMatchType { Width, Height };

namespace CameraExtensionKVT {

/// What an orthographic camera sees, in world units.
engine::Vec2 GetSize(const engine::Camera& camera);

/// The side that `matchType` names over the other one: of the screen, of the reference, and the first over the second.
float GetCurrentRatio(AutoSizeMatchType matchType);
float GetDefaultRatio(AutoSizeMatchType matchType, engine::Vec2 reference);
float GetSizeRatioByScreen(AutoSizeMatchType matchType, engine::Vec2 reference);

}  // namespace CameraExtensionKVT

/// When it is created, widens or narrows its camera by how the screen's shape differs from the reference.
class AutoSizeCameraKVT : public engine::Component {
public:
    static void Describe(engine::Fields<AutoSizeCameraKVT>& fields);

    void OnCreate() override;

private:
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec2 defaultScreen{1920, 1080};
    AutoSizeMatchType matchType = AutoSizeMatchType::Width;
    float defaultOrthoSize = 0;
    float defaultFieldOfView = 0;
};

}  // namespace NQExtension
