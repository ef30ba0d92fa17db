#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// A rectangle anchored in that of its parent; a parent that has none counts as a point. The object's position is the
/// pivot, and moving either moves the other. In content, a rectangle with no `size` and no anchors fills its parent.
/// See docs/interface.md.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// Fractions of the parent's rectangle. Changing them keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchorMin.value_or(Vec2(0.5f)); }
    Vec2 AnchorMax() const { return anchorMax.value_or(Vec2(0.5f)); }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The point that it turns and scales about, as a fraction of its size.
    Vec2 Pivot() const { return pivot.value_or(Vec2(0.5f)); }
    void SetPivot(Vec2 value);

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    /// How much larger it is than the span of the anchors: the size itself where they meet.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 value);

    Vec2 Size() const;
    void SetSize(Vec2 value);
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-Pivot() * Size(), Size()}; }

    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    /// `max` leads from the upper right anchor to the upper right corner.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Anchors it to the lower left corner of its parent, and measures `area` from there.
    void SetArea(Rect area);

    /// None if the parent is no rectangle.
    Ref<RectTransform> ParentRect() const;

    /// These go through the camera of the canvas above, if it has one. Screen points are pixels.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Vec2 ScreenPosition() const { return LocalToScreen({0, 0}); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The upright box around it.
    Rect ScreenRect() const;

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep kept) override;

private:
    /// The anchored position with all that last followed from it, so that a clone is in place from the start.
    struct Spot {
        static Spot FromJson(const Json& json);

        Vec2 anchored{0};
        Vec2 local{0};  ///< Any other local position means that the object has been moved.
        Rect own;
        Rect parent;
    };

    void AdoptMove() const;
    Vec2 AnchorPoint() const;
    void ReadParent();
    void Place();

    std::optional<Anchor> anchor;
    std::optional<Margin> margin;
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    std::optional<Vec2> sizeDelta;
    mutable Spot spot;
};

}  // namespace engine
