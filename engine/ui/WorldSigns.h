#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Interface;
class Label;
class SceneObject;
struct Surroundings;

/// An upright rectangle about its object, turned to the camera, that the labels in the world keep off as they keep
/// off the interface: the player's.
class SignClearance final : public Component {
public:
    static void Describe(Fields<SignClearance>& fields);

    /// The upright box around it on the screen of the camera, in pixels; none if it is not ahead of the camera.
    std::optional<Rect> ScreenRect(const Camera& camera) const;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 size{1, 2};       ///< Wide and high, in metres,
    Vec3 center{0, 1, 0};  ///< about this point of its object.
};

/// Keeps the labels that stand in the world, each frame, out of the way of what matters more. None looks taller on
/// the screen than a large caption of the interface. A label fades out while its text meets, or comes close to, a
/// graphic of an overlay canvas; while it meets a `SignClearance` or a label nearer the camera; and fades in again
/// once it is clear. Labels of one parent that stand close together, such as a name above its income, are one sign
/// and give way together. Letters painted on something do not give way.
class WorldSigns {
public:
    /// The height of a line of text that no sign grows past, in units of a screen 720 high.
    static constexpr float TallestLine = 40;
    /// Real seconds to fade fully in or out.
    static constexpr float FadeTime = 0.15f;

    /// Sets the `placement` of every label for the main camera.
    void Place(const Interface& interface);

    std::vector<SignClearance*> clearances;

private:
    /// A label that is to give way where it must.
    struct Entry {
        Label* label = nullptr;
        const SceneObject* parent = nullptr;
        Vec3 position{0};
        float distance = 0;  ///< From the camera; then that of its sign.
        Rect area;           ///< On the screen, in pixels.
        std::size_t group = 0;
    };
    struct Group {
        float distance = 0;
    };

    void FindObstacles(const Interface& interface, const Camera& camera);
    void AddObstaclesIn(const SceneObject& object, const Surroundings& around);
    void FindSigns(const Interface& interface, const Camera& camera);
    void GiveWay();
    bool IsClear(const Rect& area) const;

    std::vector<Rect> obstacles;
    std::vector<Entry> entries;
    std::vector<Group> groups;
    std::vector<Rect> shown;
    std::int64_t pass = 0;
};

}  // namespace engine
