#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/gui/TransformFollowerUIKVT.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace NQExtension::inline UI {

/// Holds the canvas of the followers, and projects world points onto it.
class TransformFollowerManagerKVT : public Singleton<TransformFollowerManagerKVT> {
public:
    static void Describe(engine::Fields<TransformFollowerManagerKVT>& fields);

    /// A follower from the pool, already over its target.
    template <class T>
    engine::Ref<T> SpawnControlPositionUI(const engine::Ref<T>& prefab, engine::Ref<engine::SceneObject> target) {
        return SpawnFollower(prefab, target).template As<T>();
    }

    /// The point of `parent` that lies over the position; far off the screen if that is behind the camera.
    engine::Vec2 GetAnchorPos(engine::Ref<engine::RectTransform> parent, engine::Vec3 position);
    /// The same, added to the world position of `parent`.
    engine::Vec3 GetWorldPos(engine::Ref<engine::RectTransform> parent, engine::Vec3 position);
    /// Takes the main camera if it has none.
    void TryGetCamera();

private:
    engine::Ref<TransformFollowerUIKVT> SpawnFollower(engine::Ref<TransformFollowerUIKVT> prefab,
                                                      engine::Ref<engine::SceneObject> target);

    engine::Ref<engine::RectTransform> worldFollowerParent;
    engine::Ref<engine::Canvas> mainCavas;
    engine::Ref<engine::Camera> _mCamera;
};

}  // namespace NQExtension::inline UI
