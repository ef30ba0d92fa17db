/*
 * Steers one agent along a Detour path corridor, whose position is the record of where the agent
 * stands. HeadFor lays the corridor, Look reads the direction and remaining distance from its next
 * corners, and Move carries the position along it. They aim at `end`, which HeadFor keeps within
 * the corridor's last polygon.
 */
#include "engine/navigation/Route.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int CornersAhead = 5;  ///< The first is where it stands.
constexpr float AtCorner = 0.01f;
constexpr float ShortcutRange = 30;

}  // namespace

Route::Route(BakedMesh& mesh, const BakedMesh::Spot& start) : mesh(mesh), destination(start.point), end(start.point) {
    corridor.init(BakedMesh::LongestPath + 1);
    // A corridor of one polygon, with `end` at the start: a new route has nowhere to go until
    // HeadFor is called.
    corridor.reset(start.polygon, &start.point.x);
}

Vec3 Route::Position() const { return glm::make_vec3(corridor.getPos()); }

bool Route::HeadFor(Vec3 point, AreaMask areas) {
    const auto spot = mesh->Locate(point, areas);
    if (!spot) return false;
    destination = spot->point;

    // While the destination keeps to its polygon, the way there stays the same.
    if (goal != spot->polygon) {
        // It starts as 0, which is no polygon in Detour, so the first call always searches.
        goal = spot->polygon;
        const auto polygons = mesh->Search({corridor.getFirstPoly(), Position()}, *spot, areas);
        corridor.setCorridor(&destination.x, polygons.data(), static_cast<int>(polygons.size()));
    }
    // Needed even without a new search, since the destination may have moved within its polygon.
    // If the search fell short, this gives the nearest point of the last polygon it reached.
    mesh->Query().closestPointOnPoly(corridor.getLastPoly(), &destination.x, &end.x, nullptr);
    return true;
}

Route::Heading Route::Look(AreaMask areas) {
    const Vec3 position = Position();
    std::array<Vec3, CornersAhead> found;
    int count = 0;
    mesh->Query().findStraightPath(&position.x, &end.x, corridor.getPath(), corridor.getPathCount(), &found[0].x,
                                   nullptr, nullptr, &count, CornersAhead);
    std::span<const Vec3> corners = std::span(found).first(count);
    while (!corners.empty() && glm::length(Flat(corners[0] - position)) < AtCorner) corners = corners.subspan(1);
    if (corners.empty()) return {Vec3(0), 0};

    if (corners.size() > 1) {
        const dtQueryFilter filter = BakedMesh::Filter(areas);
        // Shortens the corridor where the second corner is in plain sight. The corners found above
        // still serve for this call.
        corridor.optimizePathVisibility(&corners[1].x, ShortcutRange, &mesh->Query(), &filter);
    }
    float distance = 0;
    Vec3 last = position;
    for (const Vec3& corner : corners) distance += glm::length(Flat(corner - std::exchange(last, corner)));
    // The last leg is a straight line from the last corner found, so a route with more corners
    // beyond it is at least this long. If that corner is the end, the leg adds nothing.
    return {Normalized(Flat(corners[0] - position)), distance + glm::length(Flat(end - last))};
}

Vec3 Route::Move(Vec3 displacement, AreaMask areas) {
    const dtQueryFilter filter = BakedMesh::Filter(areas);
    const Vec3 wanted = Position() + displacement;
    corridor.movePosition(&wanted.x, &mesh->Query(), &filter);
    return mesh->OnGround({corridor.getFirstPoly(), Position()});
}

}  // namespace engine
