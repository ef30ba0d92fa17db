#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/BakedMesh.h"

namespace engine {

/// Where one agent is on the mesh, and the polygons it has yet to cross. For the sources of this folder only.
class Route {
public:
    struct Heading {
        Vec3 direction;  ///< Level, and of unit length unless the route has ended.
        float distance;  ///< To the end; at least as far as the next few corners.
    };

    Route(BakedMesh& mesh, const BakedMesh::Spot& start);

    /// False once the mesh has gone with its scene.
    bool IsValid() const { return static_cast<bool>(mesh); }
    Vec3 Destination() const { return destination; }
    /// The destination, or the nearest point to it that can be reached.
    Vec3 End() const { return end; }

    /// False if no mesh is near the point.
    bool HeadFor(Vec3 point, AreaMask areas);
    Heading Look(AreaMask areas);
    /// Slides along the mesh's edges, and returns where it ends on the ground.
    Vec3 Move(Vec3 displacement, AreaMask areas);

private:
    Vec3 Position() const;

    Ref<BakedMesh> mesh;
    dtPathCorridor corridor;
    Vec3 destination;
    Vec3 end;
    dtPolyRef goal = 0;  ///< The polygon of the destination.
};

}  // namespace engine
