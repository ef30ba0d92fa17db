/*
 * Answers searches over a baked mesh of one tile. Points are first snapped to a `Spot` by
 * `Nearest` or `Locate`, and `Search` then joins two spots by a row of polygons. What a search may
 * enter is decided by polygon flags, which `Filter` matches with an area mask and `DropIslands`
 * clears. Heights come from physics through `OnGround`.
 */
#include "engine/navigation/BakedMesh.h"

#include <DetourCommon.h>

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

// A search that uses up its nodes ends with a path to the nearest point it reached.
constexpr int SearchNodes = 4096;
/// Most points lie on the mesh, and a small search finds those far sooner.
constexpr float NearDistance = 1;
constexpr float FarDistance = 30;

// Sums a fan of triangles around corner 0. `dtTriArea2D` gives twice the area, so a unit square
// yields 2, which does no harm as the sums are just compared.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int i) { return tile.verts + std::ptrdiff_t{3} * polygon.verts[i]; };
    float area = 0;
    for (int i = 2; i < polygon.vertCount; ++i) area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i)));
    return area;
}

/// Gives `first` as their piece to the polygons connected with that one, and returns their area.
float FloodPiece(const dtMeshTile& tile, int first, std::vector<int>& pieceOf) {
    float area = 0;
    std::vector<int> open{first};
    pieceOf[first] = first;
    while (!open.empty()) {
        const dtPoly& polygon = tile.polys[open.back()];
        open.pop_back();
        area += AreaOf(tile, polygon);
        for (const int neighbour : std::span(polygon.neis, polygon.vertCount)) {
            // Neighbours are stored as index + 1, with 0 for a border. Marking them when they are
            // pushed, not when popped, keeps a polygon from being counted twice.
            if (neighbour == 0 || (neighbour & DT_EXT_LINK) != 0 || pieceOf[neighbour - 1] >= 0) continue;
            pieceOf[neighbour - 1] = first;
            open.push_back(neighbour - 1);
        }
    }
    return area;
}

}  // namespace

BakedMesh::BakedMesh(std::unique_ptr<dtNavMesh> polygons, LayerMask groundLayers, float stepHeight)
    : polygons(std::move(polygons)), path(LongestPath), groundLayers(groundLayers), stepHeight(stepHeight) {
    // `this->` matters: the parameter of the same name has been moved from. The query keeps a
    // plain pointer, so the mesh must outlive it.
    query.init(this->polygons.get(), SearchNodes);
}

void BakedMesh::DropIslands() {
    // The const overload of `getTile` is the public one. The polygons behind its pointer can still
    // be changed.
    const dtMeshTile& tile = *std::as_const(*polygons).getTile(0);
    const int count = tile.header->polyCount;
    std::vector<int> pieceOf(count, -1);
    std::vector<float> areas(count, 0);
    for (int i = 0; i < count; ++i) {
        if (pieceOf[i] < 0) areas[i] = FloodPiece(tile, i, pieceOf);
    }
    // A piece's area sits at the index of its first polygon, which is also its number in
    // `pieceOf`. If {0, 1, 3} has area 5 and {2, 4} has 8, `largest` is 2 and polygons 0, 1 and 3
    // lose their flags.
    const auto largest = std::ranges::max_element(areas) - areas.begin();
    for (int i = 0; i < count; ++i) {
        if (pieceOf[i] != largest) tile.polys[i].flags = 0;
    }
}

std::optional<BakedMesh::Spot> BakedMesh::Nearest(Vec3 point, float distance, AreaMask areas) const {
    const dtQueryFilter filter = Filter(areas);
    for (const float within : {std::min(NearDistance, distance), distance}) {
        // Widened by a step because the mesh can lie above or below the real ground.
        const Vec3 reach(within + stepHeight);
        Spot spot{};
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        if (spot.polygon == 0) continue;
        spot.point = OnGround(spot);
        // The search covers a box, so its corners reach too far: 0.9 off along both x and z is
        // 1.27 away and fails the near round.
        if (glm::distance(spot.point, point) <= within) return spot;
    }
    return std::nullopt;
}

std::optional<BakedMesh::Spot> BakedMesh::Locate(Vec3 point, AreaMask areas) const {
    return Nearest(point, FarDistance, areas);
}

std::span<const dtPolyRef> BakedMesh::Search(const Spot& from, const Spot& to, AreaMask areas) {
    const dtQueryFilter filter = Filter(areas);
    int count = 0;
    // The search weighs the middles of edges, so across open ground it would bend a path that can be straight.
    float stoppedAt = 0;
    Vec3 wall;
    query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, &stoppedAt, &wall.x, path.data(), &count,
                  LongestPath);
    // The ray got through if its last polygon is the target's. Otherwise the path search
    // overwrites its result.
    if (count == 0 || path[count - 1] != to.polygon) {
        query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, path.data(), &count, LongestPath);
    }
    // Keeps the result from being empty, so callers can count on a first polygon.
    if (count == 0) path[count++] = from.polygon;
    return std::span(path).first(count);
}

Vec3 BakedMesh::OnGround(const Spot& spot) const {
    Vec3 point = spot.point;
    query.closestPointOnPoly(spot.polygon, &spot.point.x, &point.x, nullptr);
    // Looks from one step above the polygon to two below it: with a step of 0.4, from +0.4 to
    // -0.8. Without a hit the height of the mesh stands.
    const auto ground =
        Physics::Raycast(point + axis::Up * stepHeight, -axis::Up, 3 * stepHeight, {groundLayers, Triggers::Ignore});
    return {spot.point.x, ground ? ground->point.y : point.y, spot.point.z};
}

dtQueryFilter BakedMesh::Filter(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

}  // namespace engine
