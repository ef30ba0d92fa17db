#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/InterfaceObstacles.h"

namespace engine {

class Camera;
class Interface;
class Label;
class SceneObject;
class SignClearance;
class SignPart;
struct ScreenProjection;

/// How the labels in the world give way. Screen units are those of an interface laid out for `screenUnit`: on any
/// other screen they are as many pixels as that screen's canvases make of one.
struct SignRules {
    float berth = 0;            ///< How far a label keeps from the interface, in screen units.
    float tallestLine = 0;      ///< The height of a line of text that no label grows past, in screen units; 0 is none.
    float signReach = 0;        ///< Labels of one parent that stand this close, in metres, read as one sign.
    Vec2 screenUnit{0};         ///< The screen that the interface is laid out for; none makes a screen unit a pixel.
    float placesPerSecond = 0;  ///< In real time; 0 places them every frame.
};

/// Keeps the labels that stand in the world out of the way of what matters more. None looks taller on the screen than
/// the rules allow. A label fades out while its text meets, or comes close to, a graphic of an overlay canvas; while it
/// meets a `SignClearance` or a label nearer the camera; while it is not wholly on the screen; and fades in again once
/// it is clear. Labels of one parent that stand close together, such as a name above its income, are one sign and give
/// way together. Letters painted on something give way only to what does not follow the world, lest they be read with
/// the interface's captions. An icon of a sign (`SignPart`) shows no more than its labels, and also fades by itself
/// while it comes close to a graphic that does not follow the world.
class WorldSigns {
public:
    /// Real seconds to fade fully in or out.
    static constexpr float FadeTime = 0.15f;

    /// Sets the `placement` of every label for the main camera, as often as the rules ask, and at once when a label
    /// or an icon has come. The interface is looked at anew each time.
    void Place(const Interface& interface);
    /// Has the next `Place` place them, due or not: an icon has come.
    void PlaceSoon() { isCalledFor = true; }
    /// Has the next `Place` place them if the label still stands in the world then. A pooled label of a screen comes
    /// into the world for a moment, where the pool parks it, and leaves again in the same frame.
    void Came(Label& label) { comers.push_back(&label); }
    void Went(Label& label) { std::erase(comers, &label); }

    /// The interface as it was when they were last placed.
    const InterfaceObstacles& Obstacles() const { return seen; }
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
        const SceneObject* parent = nullptr;  ///< That of the labels it is one sign with.
        Vec3 position{0};
        float distance = 0;      ///< Its own from the camera.
        float signDistance = 0;  ///< From the camera to the nearest of its sign, by which the signs take turns.
        float shrink = 1;        ///< That it would need alone, not to look too tall.
        Rect area;               ///< On the screen, in pixels; shrunk with its sign once the signs are known.
        std::size_t group = 0;
    };
    struct Group {
        float distance = 0;
        float shrink = 1;
        std::optional<Vec3> foot;  ///< The place of its lowest label.
    };

    void FindClearances(const ScreenProjection& view);
    void FindSigns(const Interface& interface, const Camera& camera, const ScreenProjection& view);
    void GiveWay(const ScreenProjection& view, float seconds);
    /// Shrinks each sign's labels alike, and their areas with them.
    void ShrinkSigns(const ScreenProjection& view);
    /// Has an icon give way by itself where it meets the interface, lest its labels go with it.
    void PlaceParts(const ScreenProjection& view, float seconds);
    bool IsEntryClear(const Entry& entry) const;
    /// As much as their labels show from the eye; wholly if there is none to see them from.
    void ShowParts(std::optional<Vec3> eye);
    bool IsClear(const Rect& area, Vec3 position) const;
    bool IsClearOfInterface(const Rect& area) const;

    InterfaceObstacles seen;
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
    std::vector<Label*> comers;  ///< Since they were last placed.
    std::int64_t pass = 0;
    bool isCalledFor = false;
    double placedAt = 0;  ///< Real time.
};

}  // namespace engine
