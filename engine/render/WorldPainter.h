#pragma once

#include <vector>

#include "engine/render/Drawing.h"
#include "engine/render/EdgeFilter.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyPainter.h"
#include "engine/render/SurfacePainter.h"

namespace engine {

/// Draws what a camera sees: solid things from near to far, then the sky, then what is transparent.
class WorldPainter {
public:
    /// Finds out what is seen, and draws the shadow map.
    void Prepare(const Camera& camera);
    /// Into whatever target is bound.
    void Draw(bool filtersEdges);

private:
    struct BlendedItem final : Transparent {
        BlendedItem(SurfacePainter& painter, const DrawItem& item) : painter(painter), item(item) {}
        void DrawTransparent(const View& view) override;

        SurfacePainter& painter;
        const DrawItem& item;
    };

    void DrawSolids();
    void DrawTransparents(bool filtersEdges);
    void DrawGizmos();

    DrawList list;
    Lighting lighting;
    ShadowMap shadows;
    SurfacePainter surfaces;
    SkyPainter sky;
    EdgeFilter edges;
    std::vector<std::pair<float, const DrawItem*>> solids;
    std::vector<BlendedItem> blended;
    TransparentQueue transparents;
    Mesh gizmoLines;
};

}  // namespace engine
