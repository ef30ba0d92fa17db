#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

class RectTransform;

/// Places the active rectangles among the children of its object, in their order, and takes over their anchors.
class Layout : public Component {
public:
    static void Describe(Fields<Layout>& fields);

    /// The engine does this each frame, and before a rectangle is read after a change.
    void Arrange();

    void OnEnable() override;
    void OnDisable() override;

    Margin padding;
    Vec2 spacing{0};
    Align align = Align::Center;
    bool fit = false;  ///< Grows and shrinks with its children, as the content of a scroll view must.

protected:
    using Items = std::span<RectTransform* const>;

    virtual void ArrangeItems(RectTransform& own, Items items) = 0;
    /// Along the axis 0 (to the right) or 1 (downward).
    void ArrangeLine(RectTransform& own, Items items, int axis, bool stretch) const;
    /// Where a block of that size goes, measured from the lower left corner. Fits the length along `fitAxis` first.
    Rect PlaceBlock(RectTransform& own, Vec2 size, int fitAxis) const;

private:
    std::vector<RectTransform*> children;
};

/// From left to right. The children keep their sizes.
class RowLayout final : public Layout {
public:
    static void Describe(Fields<RowLayout>& fields);

    bool stretch = false;  ///< Makes the children as high as the row.

private:
    void ArrangeItems(RectTransform& own, Items items) override { ArrangeLine(own, items, 0, stretch); }
};

/// From top to bottom. The children keep their sizes.
class ColumnLayout final : public Layout {
public:
    static void Describe(Fields<ColumnLayout>& fields);

    bool stretch = false;  ///< Makes the children as wide as the column.

private:
    void ArrangeItems(RectTransform& own, Items items) override { ArrangeLine(own, items, 1, stretch); }
};

/// Cells of one size, row by row. `fit` fits its height.
class GridLayout final : public Layout {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cell{100};
    int columns = 0;  ///< 0: as many as there is room for.

private:
    void ArrangeItems(RectTransform& own, Items items) override;
};

}  // namespace engine
