#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class Interface;
class Label;
class SceneObject;
class SpriteRenderer;
struct Surroundings;

/// How the labels in the world give way. Screen units are those of an interface laid out for `screenUnit`: on any
/// other screen they are as many pixels as that screen's canvases make of one.
struct SignRules {
    float berth = 0;            ///< How far a label keeps from the interface, in screen units.
    float tallestLine = 0;      ///< The height of a line of text that no label grows past, in screen units; 0 is none.
    float signReach = 0;        ///< Labels of one parent that stand this close, in metres, read as one sign.
    Vec2 screenUnit{0};         ///< The screen that the interface is laid out for; none makes a screen unit a pixel.
    float placesPerSecond = 0;  ///< In real time; 0 places them every frame.
};

/// Sets the rules of the labels in the world when it is enabled.
class WorldSignRules final : public Component {
public:
    static void Describe(Fields<WorldSignRules>& fields);
    void OnEnable() override;

    float berth = 0;
    float tallestLine = 0;
    float signReach = 0;
    Vec2 screenUnit{0};
    float placesPerSecond = 0;
};

/// An upright rectangle about its object, turned to the camera, that the labels in the world keep off as they keep
/// off the interface: the player's.
class SignClearance final : public Component {
public:
    static void Describe(Fields<SignClearance>& fields);

    /// The upright box around it on the screen of the camera, in pixels, as far as it lies ahead of the camera; none
    /// if it is wholly behind.
    std::optional<Rect> ScreenRect(const Camera& camera) const;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 size{1, 2};       ///< Wide and high, in metres,
    Vec3 center{0, 1, 0};  ///< about this point of its object.
    /// Labels that stand higher than its middle, within this many metres of its object across the ground, are its own,
    /// as those over the slot that the player stands at are: they stay readable over it.
    float ownReach = 0;
};

/// A sprite that belongs to the labels under `sign`, such as the icon beside a name: it shows no more than the most
/// shown of them, as they give way.
class SignPart final : public Component {
public:
    static void Describe(Fields<SignPart>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// How much of it shows, from 0 to 1.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    /// Those on `sign` and on its children, as they were when it was made.
    std::span<const Ref<Label>> Labels() const { return labels; }

    Ref<SceneObject> sign;

private:
    Ref<SpriteRenderer> sprite;
    std::vector<Ref<Label>> labels;
    float alpha = 1;
    float tintAlpha = 1;  ///< Its sprite's own.
};

/// Keeps the labels that stand in the world out of the way of what matters more. None looks taller on the screen than
/// the rules allow. A label fades out while its text meets, or comes close to, a graphic of an overlay canvas; while it
/// meets a `SignClearance` or a label nearer the camera; while it is not wholly on the screen; and fades in again once
/// it is clear. Labels of one parent that stand close together, such as a name above its income, are one sign and give
/// way together. Letters painted on something give way only to what does not follow the world, lest they be read
/// with the interface's captions.
class WorldSigns {
public:
    /// A camera's view, worked out once for each placement.
    struct Projection;

    /// Real seconds to fade fully in or out.
    static constexpr float FadeTime = 0.15f;

    /// Sets the `placement` of every label for the main camera, as often as the rules ask, and at once when the
    /// interface has changed.
    void Place(const Interface& interface);
    /// Has the next `Place` place them, due or not: a label has come.
    void PlaceSoon() { isCalledFor = true; }

    /// The buttons and other controls of the interface, on the screen in pixels, but for those that follow the world.
    std::span<const Rect> Controls() const { return controls; }
    /// The room on the screen, in pixels, that whatever keeps clear of the labels standing within `reach` metres of the
    /// point must leave them, so that they need not give way; as they were last placed, shown or not, for one may be
    /// hidden by what is to keep clear of it.
    void SignsNear(Vec3 point, float reach, std::vector<Rect>& areas) const;
    /// Pixels to a screen unit of the rules.
    float ScreenUnit() const;

    SignRules rules;
    std::vector<SignClearance*> clearances;
    std::vector<SignPart*> parts;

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

    void FindInterface(const Interface& interface, const Camera& camera);
    void AddObstaclesIn(const SceneObject& object, const Surroundings& around, bool isControl, std::vector<Rect>& into);
    void FindSigns(const Interface& interface, const Camera& camera, const Projection& projection);
    void GiveWay(float seconds);
    /// As much as their labels show from the eye; wholly if there is none to see them from.
    void ShowParts(std::optional<Vec3> eye);
    bool IsClear(const Rect& area, Vec3 position) const;
    bool IsClearOfInterface(const Rect& area) const;

    std::vector<Rect> interfaceObstacles;  ///< Of what does not follow the world, gathered once it changes.
    std::vector<Rect> controls;
    std::vector<Rect> obstacles;
    /// Of the clearances: where each is on the screen, where its object stands, its middle and its own reach.
    struct Clear {
        Rect area;
        Vec3 position{0};
        float middle = 0;
        float ownReach = 0;
    };
    std::vector<Clear> clears;
    std::vector<Entry> entries;
    std::vector<Group> groups;
    std::vector<Rect> shown;
    std::int64_t pass = 0;
    std::uint64_t seenVersion = 0;
    bool hasSeenInterface = false;
    bool isCalledFor = false;
    double placedAt = 0;    ///< Real time.
    double gatheredAt = 0;  ///< Real time.
    Vec2 screen{0};
};

}  // namespace engine
