/*
 * Turns boxes into a Detour mesh of a single tile by way of Recast. `Rasterize` fills `solid` with
 * height spans, `MarkGround` derives the open floor in `ground`, `Polygonize` traces that into
 * `mesh` and `heights`, and `Assemble` packs both for Detour. Each stage reads what the one before
 * it left behind, so the order is fixed and a failure ends the bake with null.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/navigation/BakedMesh.h"
#include "engine/navigation/NavSurface.h"

namespace engine {
namespace {

// Measured in cells.
constexpr int LeastRegionArea = 16;
// Regions below this size are joined to a neighbour where that is possible, which gives fewer and
// larger polygons.
constexpr int MergedRegionArea = 400;
constexpr int LongestEdge = 64;
// How far a simplified outline may stray from the cells it follows. More gives fewer corners but a
// coarser border.
constexpr float EdgeError = 1.1f;
// Scaled by the cell size in `Polygonize`: cells of 0.25 give a height sample every 1.5 units.
constexpr float HeightSampleDistance = 6;

/// Recast keeps area 0 for what cannot be walked on.
unsigned char ToRecastArea(int index) { return static_cast<unsigned char>(index + 1); }

// Recast objects have to go back to their own free functions, so the deleter is given along with
// the pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Signs of -1, 0 or 1 pick a point on the box by axis; 0 means the middle. The radius is added to
// the core, so a zero core with radius 0.5 counts as a cube of side 1.
Vec3 CornerOf(const Shape& box, Vec3 signs) {
    return box.center + box.rotation * (signs * (box.halfCore + box.radius));
}

// Holds references to the input and settings, which must outlive it. The stages fill its members
// once, so it serves for a single run.
class Baker {
public:
    // Headroom rounds up so that the agent is not let in where it is too low: a height of 1.8 in
    // cells of 0.25 is 7.2, hence 8. The climb goes to the nearest cell: 0.4 is 1.6, hence 2.
    Baker(const BakeInput& input, const NavSurface& settings)
        : input(input),
          settings(settings),
          headroom(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
          climb(static_cast<int>(std::round(settings.stepHeight / settings.cellHeight))) {}

    std::unique_ptr<dtNavMesh> Run() {
        if (!Rasterize() || !MarkGround() || !Polygonize()) return nullptr;
        return Assemble();
    }

private:
    bool Rasterize() {
        Vec3 low(std::numeric_limits<float>::max());
        // The bounds start inside out. If no solid is walkable they stay so, which the check after
        // the loop catches.
        Vec3 high = -low;
        for (const auto& [shape, isWalkable] : input.solids) {
            // Obstacles do not widen the grid, but they are still rasterized below and block the
            // ground inside it.
            if (!isWalkable) continue;
            low = glm::min(low, shape.center - shape.Reach());
            high = glm::max(high, shape.center + shape.Reach());
        }
        if (low.x > high.x) return false;
        // Makes room above the highest ground, since obstacles over it would otherwise be clipped
        // away and not count against the headroom.
        high.y += settings.agentHeight;

        Int2 cells;
        rcCalcGridSize(&low.x, &high.x, settings.cellSize, &cells.x, &cells.y);
        if (!rcCreateHeightfield(&context, *solid, cells.x, cells.y, &low.x, &high.x, settings.cellSize,
                                 settings.cellHeight)) {
            return false;
        }
        // The filters compare spans with their neighbours, so every solid has to be in first. The
        // first filter can make spans walkable and the other two take that away, so running it
        // later could revive what they ruled out.
        for (const BakeInput::Solid& one : input.solids) RasterizeBox(one);
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterLedgeSpans(&context, headroom, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        return true;
    }

    void RasterizeBox(const BakeInput::Solid& box) {
        // The small allowance keeps a face exactly at the slope limit walkable despite rounding.
        const float leastUpward = std::cos(glm::radians(settings.slopeLimit)) - 1e-4f;
        for (int face = 0; face < 6; ++face) {
            Vec3 out{0}, u{0}, v{0};
            // Faces 0 to 2 look along +x, +y and +z, 3 to 5 the opposite way. For face 1, `out` is
            // +y, `u` is z and `v` is x.
            out[face % 3] = face < 3 ? 1 : -1;
            u[(face + 1) % 3] = v[(face + 2) % 3] = 1;
            const std::array quad{CornerOf(box.shape, out - u - v), CornerOf(box.shape, out + u - v),
                                  CornerOf(box.shape, out + u + v), CornerOf(box.shape, out - u + v)};
            // Judged by the turned normal rather than by the winding of the quad, so a tipped box
            // is walkable on whichever side now faces up.
            const bool isGround = box.isWalkable && (box.shape.rotation * out).y >= leastUpward;
            const unsigned char area = isGround ? ToRecastArea(0) : RC_NULL_AREA;
            rcRasterizeTriangle(&context, &quad[0].x, &quad[1].x, &quad[2].x, area, *solid, climb);
            rcRasterizeTriangle(&context, &quad[0].x, &quad[2].x, &quad[3].x, area, *solid, climb);
        }
    }

    bool MarkGround() {
        // Rounded up so that the agent's centre keeps at least its radius from walls: 0.5 in cells
        // of 0.2 is 2.5, hence 3.
        const int radius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
        if (!rcBuildCompactHeightfield(&context, headroom, climb, *solid, *ground) ||
            !rcErodeWalkableArea(&context, radius, *ground)) {
            return false;
        }
        for (const auto& [box, index] : input.areas) {
            const std::array outline{CornerOf(box, {-1, 0, -1}), CornerOf(box, {1, 0, -1}), CornerOf(box, {1, 0, 1}),
                                     CornerOf(box, {-1, 0, 1})};
            // Overwrites the area of the walkable spans it covers, so of two overlapping areas the
            // later one in the list wins. Spans that erosion ruled out stay unwalkable.
            rcMarkConvexPolyArea(&context, &outline[0].x, outline.size(), box.center.y - box.halfCore.y,
                                 box.center.y + box.halfCore.y, ToRecastArea(index), *ground);
        }
        return true;
    }

    // Stops at the first step that fails. A mesh without polygons counts as failure too, so
    // `Assemble` has at least one to work with.
    bool Polygonize() {
        const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
        return rcBuildDistanceField(&context, *ground) &&
               rcBuildRegions(&context, *ground, 0, LeastRegionArea, MergedRegionArea) &&
               rcBuildContours(&context, *ground, EdgeError, LongestEdge, *contours,
                               RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES) &&
               rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) && mesh->npolys > 0 &&
               rcBuildPolyMeshDetail(&context, *mesh, *ground, HeightSampleDistance * settings.cellSize,
                                     settings.cellHeight, *heights);
    }

    std::unique_ptr<dtNavMesh> Assemble() {
        for (int i = 0; i < mesh->npolys; ++i) {
            // Undoes the shift of `ToRecastArea`: index 2 is stored as area 3 and gets the flag 1
            // << 2 = 4. The flags are 16 bits wide, which holds indices 0 to 15.
            mesh->flags[i] = mesh->areas[i] == RC_NULL_AREA ? 0 : 1u << (mesh->areas[i] - ToRecastArea(0));
        }
        dtNavMeshCreateParams parts{
            .verts = mesh->verts,
            .vertCount = mesh->nverts,
            .polys = mesh->polys,
            .polyFlags = mesh->flags,
            .polyAreas = mesh->areas,
            .polyCount = mesh->npolys,
            .nvp = mesh->nvp,
            .detailMeshes = heights->meshes,
            .detailVerts = heights->verts,
            .detailVertsCount = heights->nverts,
            .detailTris = heights->tris,
            .detailTriCount = heights->ntris,
            .bmin = {mesh->bmin[0], mesh->bmin[1], mesh->bmin[2]},
            .bmax = {mesh->bmax[0], mesh->bmax[1], mesh->bmax[2]},
            .walkableHeight = settings.agentHeight,
            .walkableRadius = settings.agentRadius,
            .walkableClimb = settings.stepHeight,
            .cs = settings.cellSize,
            .ch = settings.cellHeight,
            .buildBvTree = true,
        };
        // Detour allocates this block and copies the arrays into it, so the result does not depend
        // on the baker's members.
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&parts, &data, &size)) return nullptr;
        auto polygons = std::make_unique<dtNavMesh>();
        // With this flag the mesh frees the block itself, but it takes ownership only if `init`
        // succeeds. After a failure it has to be freed here.
        if (dtStatusSucceed(polygons->init(data, size, DT_TILE_FREE_DATA))) return polygons;
        dtFree(data);
        return nullptr;
    }

    const BakeInput& input;
    const NavSurface& settings;
    int headroom;  ///< In cells, like `climb`.
    int climb;
    // False turns off logging and timers.
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> mesh{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::unique_ptr<dtNavMesh> BakePolygons(const BakeInput& input, const NavSurface& settings) {
    return Baker(input, settings).Run();
}

}  // namespace engine
