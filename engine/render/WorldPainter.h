#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/Drawing.h"
#include "engine/render/EdgeFilter.h"
#include "engine/render/Mesh.h"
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

    /// Has the graphics driver made ready, before anything is seen with it, to draw the material in each way that the
    /// world draws it at the level of quality of the time, and also the sky, the shadows and the edge filter.
    /// The material must be an asset, which stays until the engine shuts down.
    void AddRehearsal(Ref<Material> material);
    bool IsRehearsing() const { return !rehearsals.empty(); }
    void EndRehearsal() { rehearsals.clear(); }
    /// Draws what waits to be rehearsed into the bound target, as seen by the camera, until the seconds are spent, and
    /// at least one way of drawing that the driver was not ready for. The target keeps no sense: draw it all again
    /// afterwards.
    void Rehearse(const Camera& camera, Int2 size, double seconds);

private:
    struct BlendedItem final : Transparent {
        BlendedItem(SurfacePainter& painter, const DrawItem& item) : painter(painter), item(item) {}
        void DrawTransparent(const View& view) override;

        SurfacePainter& painter;
        const DrawItem& item;
    };

    /// One way of drawing that the driver prepares the first time that it is asked for.
    struct Rehearsal {
        Ref<Material> material;     ///< None for the sky, the shadows and the edge filter.
        Texture* sprite = nullptr;  ///< Drawn as a sprite with it.
        gpu::Blend blend = gpu::Blend::Opaque;
        bool shadowed = false;

        /// Whether the world at that level of quality draws this way.
        bool IsForQuality(int level) const;
    };

    bool Rehearse(const Rehearsal& rehearsal, const View& view, const Lighting& lit);
    /// The material drawn with the texture, as the world draws it with or without shadows.
    bool RehearseLook(const Material& material, Texture* texture, bool asSprites, gpu::Blend blend, bool shadowed,
                      const View& view, const Lighting& lit);
    void MakeRehearsalTriangle();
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
    std::deque<Rehearsal> rehearsals;
    std::vector<std::unique_ptr<Texture>> spritePictures;  ///< Of each kind that a sprite's own picture may be.
    Mesh rehearsalTriangle;
};

}  // namespace engine
