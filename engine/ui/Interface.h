#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/WorldSigns.h"

namespace engine {

class Canvas;
class InterfaceDrawing;
class Label;
class Layout;

/// Knows the enabled canvases, layouts and labels, and runs their share of each frame.
class Interface final : public System {
public:
    Interface();
    ~Interface() override;

    /// From the bottom to the top.
    std::vector<Canvas*> CanvasesInOrder() const;

    /// Some rectangle came, went or changed its size.
    void InvalidateLayouts() { layoutsAreStale = true; }
    /// Arranges the layouts, if they are stale.
    void SettleLayouts();

    std::vector<Canvas*> canvases;  ///< In the order they were enabled.
    std::vector<Layout*> layouts;
    std::vector<Label*> labels;
    std::vector<Label*> worldLabels;  ///< Those that stand in the world, under no canvas.
    WorldSigns worldSigns;

private:
    void LayOut();

    PointerDispatcher pointers;
    std::unique_ptr<InterfaceDrawing> drawing;
    bool layoutsAreStale = false;
    bool isArranging = false;
};

}  // namespace engine
