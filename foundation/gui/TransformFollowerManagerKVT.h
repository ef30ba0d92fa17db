#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

    /// Of a follower's parent, far off the screen.
    static constexpr engine::Vec2 OffScreen{9999, 9999};

    /// The point of `parent` that lies over the position; `OffScreen` if that is behind the camera.
    engine::Vec2 GetAnchorPos(engine::Ref<engine::RectTransform> parent, engine::Vec3 position);
    /// The same, added to the world position of `parent`.
    engine::Vec3 GetWorldPos(engine::Ref<engine::RectTransform> parent, engine::Vec3 position);
    /// Takes the main camera if it has none.
    void TryGetCamera();

    /// How far a follower at that place on the screen must move, in pixels, to leave the buttons of the interface and
    /// the followers placed before it in this frame clear, and the labels that stand by the point it follows as well
    /// where it can; zero if it need not move. Then it counts as placed there. None if no place on the screen is clear
    /// of those buttons: a follower there would take their taps, so it is not to be shown.
    std::optional<engine::Vec2> WayClear(engine::Rect area, engine::Vec3 followed);

private:
    /// The shortest move that leaves the area clear, in pixels.
    std::optional<engine::Vec2> MoveClear(engine::Rect area, engine::Vec3 followed);
    engine::Ref<TransformFollowerUIKVT> SpawnFollower(engine::Ref<TransformFollowerUIKVT> prefab,
                                                      engine::Ref<engine::SceneObject> target);

    engine::Ref<engine::RectTransform> worldFollowerParent;
    engine::Ref<engine::Canvas> mainCavas;
    engine::Ref<engine::Camera> _mCamera;
    float buttonBerth = 0;             ///< How far a follower keeps from the buttons of the interface, in its units.
    float signReach = 0;               ///< Metres from the followed point within which a label is the follower's own.
    std::vector<engine::Rect> placed;  ///< Of this frame's followers, in pixels.
    std::int64_t placedIn = -1;        ///< That frame.
    std::vector<engine::Rect> obstacles;
    std::vector<float> xs;
    std::vector<float> ys;
};

}  // namespace NQExtension::inline UI
