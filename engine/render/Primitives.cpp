/*
 * Builds meshes from a few shared steps. Round shapes draw half their outline as a profile, which
 * Lathe turns about Y into rows of vertices and JoinRows makes a sheet; flat ones pass an outline
 * to Extrusion, which triangulates both faces and adds the sides. Most are made at a handy size
 * and then stretched by Transformed to fill the requested box. Taper and Faceted work on meshes
 * that are already built. Angles are in degrees throughout.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace engine::primitives {
namespace {

/// A point of the outline that is turned about Y: x is its distance from the axis.
struct ProfilePoint {
    Vec2 position;
    // Two points at one position with different normals make a hard edge; a gap between them is
    // shaded as a smooth bend.
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

Vec2 Direction(float degrees) { return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))}; }

// Positive if b lies counter-clockwise from a, negative if clockwise, zero if they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Mesh Transformed(const Mesh& mesh, Vec3 scale, Quat rotation = {}) {
    Mesh result;
    result.Append(mesh, Compose(Vec3(0), rotation, scale));
    return result;
}

/// Joins the vertices, which are rows of that length, into a sheet.
void JoinRows(Mesh& mesh, std::uint32_t rowLength) {
    // The bound leaves out the last row, which has none above it to join. Two rows of three
    // vertices give i = 0 and 1, so two squares.
    for (std::uint32_t i = 0; i + rowLength + 1 < mesh.vertices.size(); ++i) {
        // The last vertex of a row has no neighbour; joining it would tie it to the start of the
        // next row.
        if ((i + 1) % rowLength == 0) continue;
        mesh.AddTriangle(i, i + 1, i + rowLength);
        mesh.AddTriangle(i + 1, i + rowLength + 1, i + rowLength);
    }
}

// Makes one row for each profile point, which must number at least one. A row has sides + 1
// vertices, so on a full turn the first and last share a place but have u of 0 and 1, and a
// texture does not run backwards across the seam.
Mesh Lathe(const Profile& profile, int sides, float arc = 360) {
    Mesh mesh;
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const ProfilePoint& p) { return p.position.y; });
    for (const auto& [position, normal] : profile) {
        // The lower limit keeps a profile without height from dividing by zero.
        const float v = (position.y - lowest.position.y) / std::max(highest.position.y - lowest.position.y, 1e-6f);
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) / sides;
            // The middle of the arc, u = 0.5, is at 90 degrees, which is +Z. An arc of 180 runs
            // from 0 to 180 degrees.
            const Vec2 around = Direction(90 + (u - 0.5f) * arc);
            const auto turn = [around](Vec2 p) { return Vec3(around.x * p.x, p.y, around.y * p.x); };
            mesh.Add({turn(position), turn(normal), {u, v}});
        }
    }
    JoinRows(mesh, sides + 1);
    return mesh;
}

// Both ends are included, so this adds steps + 1 points; steps must be above zero.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(Lerp(from, to, static_cast<float>(step) / steps));
        profile.push_back({center + normal * radius, normal});
    }
}

// A quarter of the sides, rounded to the nearest whole: 9 gives 2, 10 gives 3.
int QuarterSteps(int sides) { return std::max((sides + 2) / 4, 1); }

/// Cuts off one ear after another from a counter-clockwise outline.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline) {
    // Indices of the outline's corners that are not yet cut off. Each cut takes one, so a simple
    // outline of n corners yields n - 2 triangles.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // Misses counts the corners refused in a row. Once it reaches the number left, a whole round
    // has found no ear, and the loop ends with the triangles it has instead of running for ever.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto liesWithin = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            // Compared by position, not index, so that another corner at the same place does not
            // block the ear.
            const bool isCorner = p == a || p == b || p == c;
            return !isCorner && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
        };
        // A corner that bends inward is no ear. One on a straight line has a cross product of 0
        // and passes, which clears it away as a triangle without area.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, liesWithin)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + i);
        misses = 0;
    }
    return triangles;
}

void AddExtrudedSides(Mesh& mesh, std::span<const Vec2> outline, float depth) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The edge turned a quarter clockwise, which points outward only if the outline is
        // counter-clockwise: from (0, 0) to (1, 0) it gives (0, -1).
        const Vec3 normal(Normalized(Vec2(b.y - a.y, a.x - b.x)), 0);
        // Each edge has four vertices of its own, so neighbouring sides meet in a hard edge.
        const std::uint32_t first = mesh.Add({{a, -depth / 2}, normal, {0, 0}});
        mesh.Add({{b, -depth / 2}, normal, {0, 1}});
        mesh.Add({{b, depth / 2}, normal, {1, 1}});
        mesh.Add({{a, depth / 2}, normal, {1, 0}});
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    }
}

}  // namespace

Mesh Box(Vec3 size) {
    Mesh mesh;
    for (const Vec3& normal : {axis::Right, -axis::Right, axis::Up, -axis::Up, axis::Forward, -axis::Forward}) {
        // For the top and bottom, Up would be parallel to the normal and the cross product below
        // would be zero.
        const Vec3 up = normal.y == 0 ? axis::Up : axis::Forward;
        mesh.AddQuad(normal * size / 2.0f, glm::cross(normal, up) * size / 2.0f, up * size / 2.0f, colors::White);
        std::for_each(mesh.vertices.end() - 4, mesh.vertices.end(), [normal](MeshVertex& v) { v.normal = normal; });
    }
    return mesh;
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Half the size of the inner box whose corners are the centres of the rounding. The radius is
    // limited first, so this never goes below zero.
    const Vec3 core = size / 2.0f - radius;
    // Each quarter turn has steps + 1 columns, and one more column closes the row. Steps must be
    // above zero.
    const std::uint32_t quarter = steps + 1, rowLength = 4 * quarter + 1;
    constexpr std::array Corners{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    Mesh mesh;
    for (std::uint32_t row = 0; row < 2 * quarter; ++row) {
        const bool isUpper = row >= quarter;
        const Vec2 rise = Direction(90.0f * (row - isUpper) / steps - 90);
        for (std::uint32_t column = 0; column < rowLength; ++column) {
            const std::uint32_t corner = column / quarter;
            // Subtracting the corner repeats the last angle of one corner at the start of the
            // next, which leaves a flat side between them. With 2 steps, column 2 is 90 degrees at
            // corner 0 and column 3 is 90 degrees at corner 1.
            const Vec2 around = Direction(90.0f * (column - corner) / steps);
            const Vec3 normal(around.x * rise.x, rise.y, around.y * rise.x);
            const Vec3 side(Corners[corner % 4].x, isUpper ? 1 : -1, Corners[corner % 4].y);
            const Vec3 position = core * side + normal * radius;
            mesh.Add({position, normal, Vec2(position) / Vec2(size) + 0.5f});
        }
    }
    JoinRows(mesh, rowLength);
    // In the lowest and highest rows each corner's columns shrink to a point, leaving a rectangle
    // open. Two triangles close it, using the first column of each corner.
    for (const std::uint32_t cap : {0u, (2 * quarter - 1) * rowLength}) {
        mesh.AddTriangle(cap, cap + quarter, cap + 2 * quarter);
        mesh.AddTriangle(cap, cap + 2 * quarter, cap + 3 * quarter);
    }
    return mesh;
}

Mesh Sphere(Vec3 size, int sides) {
    Profile profile;
    AddArc(profile, {0, 0}, 0.5f, -90, 90, std::max(sides * 2 / 3, 2));
    return Transformed(Lathe(profile, sides), size);
}

Mesh Dome(Vec3 size, int sides) {
    // The base ends at the rim with a normal facing down, and the arc starts there again with one
    // facing out, which keeps the rim sharp. The profile is only 0.5 high, hence the doubled Y
    // below.
    Profile profile{{{0, -0.25f}, {0, -1}}, {{0.5f, -0.25f}, {0, -1}}};
    AddArc(profile, {0, -0.25f}, 0.5f, 0, 90, QuarterSteps(sides));
    return Transformed(Lathe(profile, sides), size * Vec3(1, 2, 1));
}

Mesh Cylinder(Vec3 size, int sides, float taper, float bevel) {
    const Vec2 bottom(size.x / 2, -size.y / 2), top(bottom.x * taper, size.y / 2);
    const Vec2 slope = glm::normalize(top - bottom), outward(slope.y, -slope.x);
    // Half the height is the limit, so the bevels of the two ends cannot overlap.
    bevel = std::min({bevel, bottom.x, top.y});
    // The top may be narrower than the bevel; with a taper of 0 it has no width, and its bevel
    // vanishes.
    const Vec2 inward(bevel, 0), topInward(std::min(bevel, top.x), 0);
    // From the bottom's centre, up the side, to the top's centre. For a size of 2, taper 1 and
    // bevel 0.1 the points are (0, -1), (0.9, -1), (1, -0.9), (1, 0.9), (0.9, 1) and (0, 1).
    const Profile profile{{{0, bottom.y}, {0, -1}},          {bottom - inward, {0, -1}},
                          {bottom + slope * bevel, outward}, {top - slope * topInward.x, outward},
                          {top - topInward, {0, 1}},         {{0, top.y}, {0, 1}}};
    return Transformed(Lathe(profile, sides), {1, 1, size.z / size.x});
}

Mesh Capsule(Vec3 size, int sides) {
    // Reach is how far each cap's centre is from the middle: a size of (1, 3, 1) has radius 0.5
    // and reach 1. The straight side arises where the two arcs are joined.
    const float radius = std::min(size.x, size.y) / 2, reach = size.y / 2 - radius;
    Profile profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, QuarterSteps(sides));
    AddArc(profile, {0, reach}, radius, 0, 90, QuarterSteps(sides));
    return Transformed(Lathe(profile, sides), {size.x / radius / 2, 1, size.z / radius / 2});
}

Mesh Torus(Vec3 size, int sides, float arc) {
    // At most a quarter of the width, so the ring is never smaller than the tube. A size of (4, 1,
    // 4) gives tube 0.5 and ring 1.5; the last line stretches Y where the limit applied.
    const float tube = std::min(size.y / 2, size.x / 4), ring = size.x / 2 - tube;
    const int tubeSides = std::max(sides / 2, 4);
    Profile profile;
    AddArc(profile, {ring, 0}, tube, 0, 360, tubeSides);
    Mesh mesh = Lathe(profile, std::max(static_cast<int>(sides * 1.25f * arc / 360), 4), arc);
    if (arc < 360) {
        // These are the angles at which Lathe starts and ends the arc, so a ball closes each open
        // end.
        for (const float end : {90 - arc / 2, 90 + arc / 2}) {
            const Vec2 place = Direction(end) * ring;
            mesh.Append(Sphere(Vec3(tube * 2), tubeSides), Compose({place.x, 0, place.y}, {}, Vec3(1)));
        }
    }
    return Transformed(mesh, {1, size.y / tube / 2, size.z / size.x});
}

Mesh Wedge(Vec3 size) {
    constexpr std::array Outline{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)};
    // The outline rises towards +X and is turned to face +Z. Scaling comes before the turn, so the
    // X and Z sizes change places.
    return Transformed(Extrusion(Outline, 1), {size.z, size.y, size.x}, FromEuler({0, -90, 0}));
}

Mesh Prism(Vec3 size) {
    constexpr std::array Outline{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0, 0.5f)};
    return Transformed(Extrusion(Outline, 1), size);
}

Mesh Star(Vec3 size, int points, float inner) {
    std::vector<Vec2> outline;
    outline.reserve(2 * points);
    // Tips and notches alternate, starting with a tip at 90 degrees; 5 points put one every 36
    // degrees.
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(Direction(90 + 180.0f * i / points) * (i % 2 ? inner : 1) / 2.0f);
    return Transformed(Extrusion(outline, 1), size);
}

Mesh Extrusion(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    float area = 0;
    Vec2 min = points.front(), max = min;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Adds up to twice the area, negative for a clockwise outline. Such an outline is
        // reversed, since Triangulate and AddExtrudedSides both count on counter-clockwise order.
        area += Cross(points[i], points[(i + 1) % points.size()]);
        min = glm::min(min, points[i]);
        max = glm::max(max, points[i]);
    }
    if (area < 0) std::ranges::reverse(points);

    Mesh mesh;
    const auto triangles = Triangulate(points);
    for (const float face : {-1.0f, 1.0f}) {
        // Each face has its own copy of the points, because their normals differ; the triangles'
        // indices are shifted by where that copy begins.
        const std::uint32_t first = mesh.vertices.size();
        for (const Vec2& p : points)
            mesh.Add({{p, face * depth / 2}, {0, 0, face}, (p - min) / glm::max(max - min, 1e-6f)});
        for (const auto& [a, b, c] : triangles) mesh.AddTriangle(first + a, first + b, first + c);
    }
    AddExtrudedSides(mesh, points, depth);
    return mesh;
}

void Taper(Mesh& mesh, float height, float taper) {
    for (MeshVertex& vertex : mesh.vertices) {
        const float width = Lerp(1.0f, taper, vertex.position.y / height + 0.5f);
        // The side leans in, so its normal must tilt up. At radius 1, height 2 and taper 0.5 that
        // is 1 * 0.5 / 2 = 0.25. It needs the position from before the narrowing.
        const float lean = glm::dot(Flat(vertex.normal), vertex.position) * (1 - taper) / height;
        vertex.normal = Normalized(vertex.normal + axis::Up * lean);
        vertex.position *= Vec3(width, 1, width);
    }
}

Mesh Faceted(const Mesh& mesh) {
    Mesh result;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array corners{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                           mesh.vertices[mesh.indices[i + 2]]};
        const Vec3 facing =
            glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        // A triangle without area has no direction to normalize. Lathe makes such triangles where
        // a profile touches the axis.
        if (SqrLength(facing) == 0) continue;
        for (MeshVertex& corner : corners) {
            corner.normal = glm::normalize(facing);
            result.indices.push_back(result.Add(corner));
        }
    }
    return result;
}

}  // namespace engine::primitives
