/*
 * Answers point, path and line queries with the mesh that NavSurface::CurrentMesh hands out, which
 * may have to bake it on the first call. Without a mesh or a spot near enough, a sample or path
 * comes back empty, while a raycast counts as stopped where it began.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/BakedMesh.h"
#include "engine/navigation/NavSurface.h"

namespace engine::NavMesh {

std::optional<Vec3> SamplePosition(Vec3 point, float distance, AreaMask areas) {
    const BakedMesh* mesh = NavSurface::CurrentMesh();
    const auto spot = mesh ? mesh->Nearest(point, distance, areas) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas) {
    BakedMesh* mesh = NavSurface::CurrentMesh();
    if (!mesh) return {};
    const auto start = mesh->Locate(from, areas);
    const auto goal = mesh->Locate(to, areas);
    if (!start || !goal) return {};

    const std::span<const dtPolyRef> polygons = mesh->Search(*start, *goal, areas);
    // The corners are the start, the goal and at most one for each border crossed: 3 polygons have
    // 2 borders, so 4 corners fit in the 5 slots. A search that ends in another polygon than the
    // goal's is incomplete.
    NavPath path{std::vector<Vec3>(polygons.size() + 2), polygons.back() == goal->polygon};
    int count = 0;
    mesh->Query().findStraightPath(&start->point.x, &goal->point.x, polygons.data(), static_cast<int>(polygons.size()),
                                   &path.corners[0].x, nullptr, nullptr, &count, static_cast<int>(path.corners.size()));
    path.corners.resize(count);
    return path;
}

std::optional<Vec3> Raycast(Vec3 from, Vec3 to, AreaMask areas) {
    BakedMesh* mesh = NavSurface::CurrentMesh();
    const auto start = mesh ? mesh->Locate(from, areas) : std::nullopt;
    if (!start) return from;

    const dtQueryFilter filter = BakedMesh::Filter(areas);
    std::vector<dtPolyRef> crossed(BakedMesh::LongestPath);
    dtRaycastHit hit{.path = crossed.data(), .maxPath = BakedMesh::LongestPath};
    mesh->Query().raycast(start->polygon, &start->point.x, &to.x, &filter, 0, &hit);
    // Detour leaves t huge when nothing is hit. Otherwise it is the share of the way covered: 0.25
    // of an 8 unit walk stops after 2.
    if (hit.t >= 1) return std::nullopt;
    const dtPolyRef last = hit.pathCount > 0 ? crossed[hit.pathCount - 1] : start->polygon;
    return mesh->OnGround({last, Lerp(start->point, to, hit.t)});
}

}  // namespace engine::NavMesh
