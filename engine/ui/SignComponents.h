#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/WorldSign.h"

namespace engine {

class Label;
class SpriteRenderer;
struct ScreenProjection;

/// Sets the rules of the labels in the world (`SignRules`) when it is enabled.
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
    std::optional<Rect> ScreenRect(const ScreenProjection& view) const;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 size{1, 2};       ///< Wide and high, in metres,
    Vec3 center{0, 1, 0};  ///< about this point of its object.
    /// Labels that stand higher than its middle, within this many metres of its object across the ground, are its own,
    /// as those over the slot that the player stands at are: they stay readable over it.
    float ownReach = 0;
};

/// A sprite that belongs to the labels under `sign`, such as the icon beside a name: it shows no more than the most
/// shown of them, and gives way by itself to the interface.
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
    /// Where its picture is on the screen, in pixels; none if it has none or it is not wholly ahead of the camera.
    std::optional<Rect> ScreenRect(const ScreenProjection& view) const;

    Ref<SceneObject> sign;
    SignPlacement placement;  ///< Of its own, as it gives way to the interface.

private:
    Ref<SpriteRenderer> sprite;
    std::vector<Ref<Label>> labels;
    float alpha = 1;
    float tintAlpha = 1;  ///< Its sprite's own.
};

}  // namespace engine
