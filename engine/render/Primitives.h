#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// White shapes that fill a box of `size` around the origin. Round ones stand along Y and have `sides` corners around.
namespace engine::primitives {

Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius, int steps);
Mesh Sphere(Vec3 size, int sides);
/// The upper half of a sphere, closed below.
Mesh Dome(Vec3 size, int sides);
/// `taper` is the top's width as a share of the bottom's; `bevel` rounds the two edges.
Mesh Cylinder(Vec3 size, int sides, float taper, float bevel);
Mesh Capsule(Vec3 size, int sides);
/// Lies level, as thick as it is high. An arc of less than 360 degrees has its middle at +Z.
Mesh Torus(Vec3 size, int sides, float arc);
/// A ramp that rises towards +Z.
Mesh Wedge(Vec3 size);
/// A gable roof with its ridge along Z.
Mesh Prism(Vec3 size);
/// Stands in the XY plane, with a tip pointing up. `inner` is how far out the notches lie, as a share of the tips.
Mesh Star(Vec3 size, int points, float inner);
/// An outline in the XY plane, which may be concave but must not cross itself, given a depth along Z.
Mesh Extrusion(std::span<const Vec2> outline, float depth);

/// Narrows a shape of that height towards its top.
void Taper(Mesh& mesh, float height, float taper);
/// The same shape with every triangle lit as a flat facet.
Mesh Faceted(const Mesh& mesh);

}  // namespace engine::primitives
