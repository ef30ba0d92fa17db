#include "foundation/gui/TransformFollowerManagerKVT.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/PoolObjectsKVT.h"
#include "foundation/gui/UIFollowPointKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<TransformFollowerManagerKVT, BasicFPKVT> classes;

void TransformFollowerManagerKVT::Describe(Fields<TransformFollowerManagerKVT>& fields) {
    fields.Add("worldFollowerParent", &TransformFollowerManagerKVT::worldFollowerParent)
        .Add("mainCavas", &TransformFollowerManagerKVT::mainCavas)
        .Add("_mCamera", &TransformFollowerManagerKVT::_mCamera);
}

Ref<TransformFollowerUIKVT> TransformFollowerManagerKVT::SpawnFollower(Ref<TransformFollowerUIKVT> prefab,
                                                                       Ref<SceneObject> target) {
    const auto follower = PoolObjectsKVT::Ins()->Spawn(prefab, worldFollowerParent->Object());
    follower->SetFollowTarget(target).SetParent(worldFollowerParent).ResetTransform().ResetPos();
    return follower;
}

Vec2 TransformFollowerManagerKVT::GetAnchorPos(Ref<RectTransform> parent, Vec3 position) {
    constexpr Vec2 OffScreen{9999, 9999};
    TryGetCamera();
    const Vec3 onScreen = _mCamera->WorldToScreen(position);
    return onScreen.z < 0 ? OffScreen : parent->ScreenToLocal(onScreen);
}

Vec3 TransformFollowerManagerKVT::GetWorldPos(Ref<RectTransform> parent, Vec3 position) {
    return parent->Position() + Vec3(GetAnchorPos(parent, position), 0);
}

void TransformFollowerManagerKVT::TryGetCamera() {
    if (_mCamera) return;
    Log::Info("Get cam");
    _mCamera = Camera::Main();
}

}  // namespace NQExtension::inline UI
