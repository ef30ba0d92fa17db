#pragma once

#include <optional>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/gui/TransformFollowerUIKVT.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace NQExtension::inline UI {

/// Holds the canvas of the followers, projects world points onto it, and keeps the followers there out of the way.
class TransformFollowerManagerKVT : public Singleton<TransformFollowerManagerKVT> {
public:
    /// After the camera has moved.
    static constexpr int UpdateOrder = 300;

    static void Describe(engine::Fields<TransformFollowerManagerKVT>& fields);

    /// A follower from the pool, over its point. The manager's late hook, after the camera's and the game's, puts it
    /// out of the way with the others, so that it stands in its first frame where it stays.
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

    /// Puts every follower over its point, and then, in the order they came, each out of the way of the buttons of
    /// the interface and of the followers before it; also of the interface's other graphics and of the labels that
    /// stand by its point, where it can. Followers of points that stand together under one parent, such as a slot's
    /// buttons, move as one, so that they keep their order. One with no place clear of the interface's buttons would
    /// take their taps, so it is put off the screen.
    void PlaceFollowers();
    void Add(TransformFollowerUIKVT& follower) { followers.push_back(&follower); }
    void Remove(TransformFollowerUIKVT& follower) { std::erase(followers, &follower); }

    void OnLateUpdate() override { PlaceFollowers(); }

private:
    void PlaceGroup(std::size_t first, std::size_t end);
    static void Shift(TransformFollowerUIKVT& follower, engine::Vec2 from, engine::Vec2 move);
    /// The shortest move that leaves the area clear, in pixels; none if there is no such place.
    std::optional<engine::Vec2> MoveClear(engine::Rect area, engine::Vec3 followed);
    /// The shortest move that keeps the area within the bounds and clear of the first of `obstacles`.
    std::optional<engine::Vec2> Shortest(const engine::Rect& area, std::size_t count, const engine::Rect& bounds);
    engine::Ref<TransformFollowerUIKVT> SpawnFollower(engine::Ref<TransformFollowerUIKVT> prefab,
                                                      engine::Ref<engine::SceneObject> target);

    engine::Ref<engine::RectTransform> worldFollowerParent;
    engine::Ref<engine::Canvas> mainCavas;
    engine::Ref<engine::Camera> _mCamera;
    float buttonBerth = 0;  ///< How far a follower keeps from the interface and from other followers, in its units.
    float signReach = 0;    ///< Metres from the followed point within which a label is the follower's own.
    float groupReach = 1;   ///< Metres within which the points of one parent have their followers move as one.

    std::vector<TransformFollowerUIKVT*> followers;  ///< In the order they came.
    /// Of this placing: the followers in their groups, and the rectangles of those placed so far, in pixels.
    std::vector<TransformFollowerUIKVT*> grouped;
    std::vector<engine::Rect> placed;
    std::vector<engine::Rect> obstacles;
    std::vector<float> xs;
    std::vector<float> ys;
};

}  // namespace NQExtension::inline UI
