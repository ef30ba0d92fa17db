#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceDrawing.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Each pass settles at least one more level of layouts within layouts.
constexpr int MostLayoutPasses = 8;

}  // namespace

Interface::Interface() : drawing(std::make_unique<InterfaceDrawing>(*this)) {
    RunIn(Phase::Pointer, [this] { pointers.Dispatch(); });
    RunIn(Phase::Layout, [this] {
        LayOut();
        worldSigns.Place(*this);
    });
}

Interface::~Interface() = default;

std::vector<Canvas*> Interface::CanvasesInOrder() const {
    const auto rank = [](const Canvas* one) { return std::pair(one->Mode() == RenderMode::Overlay, one->sortOrder); };
    std::vector<Canvas*> sorted;
    sorted.reserve(canvases.size());
    for (Canvas* canvas : canvases) sorted.insert(std::ranges::upper_bound(sorted, rank(canvas), {}, rank), canvas);
    return sorted;
}

void Interface::SettleLayouts() {
    if (!layoutsAreStale || std::exchange(isArranging, true)) return;
    for (int pass = 0; pass < MostLayoutPasses && std::exchange(layoutsAreStale, false); ++pass) {
        for (Layout* layout : layouts) layout->Arrange();
    }
    isArranging = false;
}

void Interface::LayOut() {
    for (Canvas* canvas : canvases) canvas->Fit();
    // Moving an item tells nobody, so it is put back in its place here.
    InvalidateLayouts();
    SettleLayouts();
}

}  // namespace engine
