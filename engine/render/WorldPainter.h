#pragma once

#include <deque>
#include <functional>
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
    bool IsRehearsing() const { return !rehearsals.empty() || !away.empty(); }
    void EndRehearsal() {
        rehearsals.clear();
        away.clear();
    }
    /// Draws what waits to be rehearsed into the bound target, as seen by the camera, until the seconds are spent.
    /// The target keeps no sense: draw it all again afterwards. With `leavesAway`, only what `RehearsalAway` cannot
    /// take.
    void Rehearse(const Camera& camera, Int2 size, double seconds, bool leavesAway);
    /// For `gpu::Lend`: rehearses, a piece at a time, what waits that needs nothing of the game, as the camera sees it
    /// now, into the framebuffer with that name. Null if there is none. Nothing else of the painter may be used until
    /// the context is back.
    std::function<bool()> RehearsalAway(const Camera& camera, Int2 size, unsigned framebuffer);

private:
    struct BlendedItem final : Transparent {
        BlendedItem(SurfacePainter& painter, const DrawItem& item) : painter(painter), item(item) {}
        void DrawTransparent(const View& view) override;

        SurfacePainter& painter;
        const DrawItem& item;
    };

    /// One way of drawing that the driver prepares the first time that it is asked for.
    struct Rehearsal {
        Ref<Material> material;  ///< None for the sky, the shadows and the edge filter.
        bool asSprites = false;
        gpu::Blend blend = gpu::Blend::Opaque;
        bool shadowed = false;

        /// Whether the world at that level of quality draws this way.
        bool IsForQuality(int level) const;
        /// Whether it needs nothing of the game: neither the scene nor a texture that may still have to be made.
        bool MayGoAway() const;
    };

    /// A rehearsal that needs nothing of the game, to be drawn on another thread.
    struct AwayRehearsal {
        const Material* material;
        bool asSprites;
        gpu::Blend blend;
        bool shadowed;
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
    std::deque<AwayRehearsal> away;  ///< Taken from the rehearsals when the context was last lent.
    Mesh rehearsalTriangle;
};

}  // namespace engine
