#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Bit n stands for area n of 16. Area 0 is plain walkable ground; a `NavArea` gives others.
using AreaMask = std::uint16_t;

struct NavPath {
    std::vector<Vec3> corners;  ///< From the start on; empty if either end is far from the mesh.
    bool isComplete = false;    ///< Otherwise it ends as near to the goal as one can get.
};

/// Questions about the mesh that the scene's `NavSurface` has baked. Without one, nothing is found.
namespace NavMesh {

inline constexpr AreaMask WalkableArea = 1;
inline constexpr AreaMask AllAreas = 0xffff;

/// The nearest point of those areas, if one lies within the distance.
std::optional<Vec3> SamplePosition(Vec3 point, float distance, AreaMask areas = AllAreas);
NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = AllAreas);
/// Where a straight walk is stopped by the edge of those areas; none if it gets through.
/// One that starts far from the mesh is stopped at its start.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to, AreaMask areas = AllAreas);

}  // namespace NavMesh
}  // namespace engine
