#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Layer.h"

namespace engine {

class NavSurface;

struct BakeInput {
    struct Solid {
        Shape shape;
        bool isWalkable;
    };
    struct Area {
        Shape box;
        int index;
    };

    std::vector<Solid> solids;
    std::vector<Area> areas;
    LayerMask groundLayers;  ///< Those of the walkable solids.
};

/// Null if there is nowhere to walk. A polygon's flags are the bit of its area.
std::unique_ptr<dtNavMesh> BakePolygons(const BakeInput& input, const NavSurface& settings);

/// A navigation mesh and the searches over it. For the sources of this folder only.
class BakedMesh : public Instance {
public:
    struct Spot {
        dtPolyRef polygon;
        Vec3 point;
    };

    static constexpr int LongestPath = 512;  ///< In polygons.

    BakedMesh(std::unique_ptr<dtNavMesh> polygons, LayerMask groundLayers, float stepHeight);

    /// Takes all but the largest connected piece out of every search.
    void DropIslands();

    std::optional<Spot> Nearest(Vec3 point, float distance, AreaMask areas) const;
    /// The nearest spot within a generous distance.
    std::optional<Spot> Locate(Vec3 point, AreaMask areas) const;
    /// The polygons from one spot to the other, or as near as they get. Good until the next call.
    std::span<const dtPolyRef> Search(const Spot& from, const Spot& to, AreaMask areas);
    /// The spot at the height of the collider beneath it, which the mesh only knows to a cell.
    Vec3 OnGround(const Spot& spot) const;

    dtNavMeshQuery& Query() { return query; }
    static dtQueryFilter Filter(AreaMask areas);

private:
    std::unique_ptr<dtNavMesh> polygons;
    dtNavMeshQuery query;
    std::vector<dtPolyRef> path;
    LayerMask groundLayers;
    float stepHeight;
};

}  // namespace engine
