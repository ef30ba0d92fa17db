/*
 * Places the child rectangles of an object in a row, a column or a grid. Arrange gathers the
 * children and hands them to ArrangeItems, which works out the size of the whole block, lets
 * PlaceBlock fit the object and find the block's corner, and then sets each child's area. Heights
 * count upward from the lower left corner, so columns and grids reckon back from the top.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Register<RowLayout, ColumnLayout, GridLayout> classes;

}  // namespace

void Layout::Describe(Fields<Layout>& fields) {
    fields.Require<RectTransform>();
    fields.Add("padding", &Layout::padding).Add("spacing", &Layout::spacing);
    fields.Add("align", &Layout::align).Add("fit", &Layout::fit);
}

void Layout::Arrange() {
    children.clear();
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) children.push_back(rect.Get());
    }
    ArrangeItems(*GetComponent<RectTransform>(), children);
}

void Layout::OnEnable() {
    Use<Interface>().layouts.push_back(this);
    Use<Interface>().InvalidateLayouts();
}

void Layout::OnDisable() { std::erase(Use<Interface>().layouts, this); }

void Layout::ArrangeLine(RectTransform& own, Items items, int axis, bool stretch) const {
    const int across = 1 - axis;
    Vec2 size{0};
    size[across] = own.Size()[across] - padding.Total()[across];
    // Three items of 50 with a spacing of 10 come to 180, and the next line takes off the last
    // spacing to leave 170. Without items the length stays 0.
    for (const RectTransform* item : items) size[axis] += item->Size()[axis] + spacing[axis];
    if (!items.empty()) size[axis] -= spacing[axis];

    const Rect block = PlaceBlock(own, size, axis);
    float used = 0;
    for (RectTransform* item : items) {
        Rect area{block.min, item->Size()};
        if (stretch) area.size[across] = block.size[across];
        area.min[across] += (block.size[across] - area.size[across]) * FractionOf(align)[across];
        // In a column block 100 high with a spacing of 10, two items of 30 start at 70 and at 30.
        area.min[axis] += axis == 0 ? used : block.size.y - used - area.size.y;
        used += area.size[axis] + spacing[axis];
        item->SetArea(area);
    }
}

Rect Layout::PlaceBlock(RectTransform& own, Vec2 size, int fitAxis) const {
    if (fit) {
        Vec2 fitted = own.Size();
        fitted[fitAxis] = size[fitAxis] + padding.Total()[fitAxis];
        if (std::abs(fitted[fitAxis] - own.Size()[fitAxis]) > 0.001f) own.SetSize(fitted);
    }
    // Reads the size anew, as it may just have been fitted.
    const Rect room = padding.Inside({Vec2(0), own.Size()});
    return {room.min + (room.size - size) * FractionOf(align), size};
}

void RowLayout::Describe(Fields<RowLayout>& fields) { fields.Include<Layout>().Add("stretch", &RowLayout::stretch); }

void ColumnLayout::Describe(Fields<ColumnLayout>& fields) {
    fields.Include<Layout>().Add("stretch", &ColumnLayout::stretch);
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Include<Layout>().Add("cell", &GridLayout::cell).Add("columns", &GridLayout::columns);
}

void GridLayout::ArrangeItems(RectTransform& own, Items items) {
    // Keeps the division below from a step of 0, as when a negative spacing cancels the cell.
    const Vec2 step = glm::max(cell + spacing, 0.001f);
    // The last cell in a row needs no spacing after it, so one is added: a width of 320 with cells
    // of 100 and a spacing of 10 gives 330 / 110 = 3 per row.
    const float room = own.Size().x - padding.Total().x + spacing.x;
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(room / step.x + 0.001f));
    const int count = static_cast<int>(items.size());
    const Int2 cells{std::min(count, perRow), (count + perRow - 1) / perRow};
    const Rect block = PlaceBlock(own, glm::max(Vec2(cells) * step - spacing, 0.0f), 1);
    for (int i = 0; i < count; ++i) {
        // Row 0 is the lowest. With 7 items at 3 per row there are 3 rows, so item 0 goes to (0,
        // 2) and item 6 to (0, 0).
        const Int2 place{i % perRow, cells.y - 1 - i / perRow};
        items[i]->SetArea({block.min + Vec2(place) * step, cell});
    }
}

}  // namespace engine
