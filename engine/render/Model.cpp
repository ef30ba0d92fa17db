/*
 * Checks a model's tree of parts at load, and turns it into one mesh per material slot when a
 * fineness is first asked for. `Meshes` walks the tree through `AddPart`, which hands styles and
 * matrices down to `AddPrimitive`; that one shapes, places, dyes and appends a single primitive.
 * The results are cached in the model, and bounds, pieces and triangle counts all come from the
 * fine form. The building steps rely on what `Check` has ruled out, such as a part with two
 * shapes.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

const Register<Model> classes;

constexpr int MostSlots = 8;
constexpr int MostSides = 64;
constexpr float CoarseDetail = 0.6f;
constexpr float RoughDetail = 0.42f;
/// The coarser forms leave out what is smaller than a speck, and leave alone what is as large as a landmark.
constexpr float SpeckRadius = 0.08f;
constexpr float RoughSpeckRadius = 0.18f;
constexpr float LandmarkRadius = 6;

// Ties a field's name to its member, so that `Check` and `Describe` go through the same list of
// shapes.
struct SizeField {
    std::string_view name;
    std::optional<Vec3> ModelPart::* size;
};

constexpr std::array SizeFields{SizeField{"box", &ModelPart::box},     SizeField{"sphere", &ModelPart::sphere},
                                SizeField{"dome", &ModelPart::dome},   SizeField{"cylinder", &ModelPart::cylinder},
                                SizeField{"cone", &ModelPart::cone},   SizeField{"capsule", &ModelPart::capsule},
                                SizeField{"torus", &ModelPart::torus}, SizeField{"wedge", &ModelPart::wedge},
                                SizeField{"prism", &ModelPart::prism}, SizeField{"star", &ModelPart::star}};

// Declared ahead because the two overloads call each other, down the tree of groups.
void Check(const std::vector<ModelPart>& parts);

// Counts the polygon, the group and every size that is set. A part with both a box and members
// comes to 2, and one with an empty list of members and nothing else to 0; both are refused.
void Check(const ModelPart& part) {
    int shapes = !part.polygon.empty() + !part.parts.empty();
    for (const SizeField& field : SizeFields) {
        const std::optional<Vec3>& size = part.*field.size;
        shapes += size.has_value();
        if (size && std::min({size->x, size->y, size->z}) <= 0) throw ContentError("a size must be above 0");
    }
    if (shapes != 1) throw ContentError("a part is exactly one shape, or a group of parts");
    if (!part.polygon.empty() && part.polygon.size() < 3) throw ContentError("a polygon has at least three points");
    if (part.sides && (*part.sides < 3 || *part.sides > MostSides)) throw ContentError("sides runs from 3 to 64");
    if (part.slot && (*part.slot < 0 || *part.slot >= MostSlots)) throw ContentError("slot runs from 0 to 7");
    Check(part.parts);
}

void Check(const std::vector<ModelPart>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Within("parts", [&] { Within(std::to_string(i), [&] { Check(parts[i]); }); });
    }
}

PartStyle Inherit(PartStyle own, const PartStyle& group) {
    const auto fill = [](auto& value, const auto& fallback) {
        if (!value) value = fallback;
    };
    // Has to come before `color` is filled in, which would hide whether the part has its own. In a
    // group that runs from red to yellow, a part that sets just blue stays plain blue instead of
    // fading to yellow.
    if (!own.color) fill(own.topColor, group.topColor);
    fill(own.color, group.color);
    fill(own.glow, group.glow);
    fill(own.keepColor, group.keepColor);
    fill(own.faceted, group.faceted);
    fill(own.detail, group.detail);
    fill(own.slot, group.slot);
    return own;
}

/// Small things get few sides.
int SidesFor(Vec3 size, float detail) {
    // Height does not count. A width of 0.5 gives 10 sides, and at a detail of 0.6 it gives 6.
    const float width = std::max(size.x, size.z);
    const float sides = width < 0.15f ? 6 : width < 0.4f ? 8 : width < 0.8f ? 10 : width < 3 ? 14 : 18;
    return std::clamp(static_cast<int>(std::lround(sides * detail)), 3, MostSides);
}

Mesh BoxOf(const ModelPart& part, float detail) {
    // At least one step is left at any detail: a rounding of 0.2 has 2 steps at full detail, and
    // 0.42 * 2 = 0.84 still rounds to 1.
    const int steps = std::clamp(static_cast<int>(std::lround((part.round < 0.15f ? 1 : 2) * detail)), 1, 8);
    return part.round > 0 ? primitives::RoundedBox(*part.box, part.round, steps) : primitives::Box(*part.box);
}

Mesh UntaperedShapeOf(const ModelPart& part, float detail, Vec3 scale) {
    using namespace primitives;
    // Measures the size as placed, so a sphere 0.3 wide in a group scaled by 5 counts as 1.5 and
    // gets 14 sides instead of 8. A part's own `sides` is taken as it is, and lower detail does
    // not reduce it.
    const auto sides = [&](Vec3 size) { return part.sides.value_or(SidesFor(size * scale, detail)); };
    if (part.box) return BoxOf(part, detail);
    if (part.sphere) return Sphere(*part.sphere, sides(*part.sphere));
    if (part.dome) return Dome(*part.dome, sides(*part.dome));
    if (part.cylinder) return Cylinder(*part.cylinder, sides(*part.cylinder), part.taper, part.round);
    if (part.cone) return Cylinder(*part.cone, sides(*part.cone), 0, part.round);
    if (part.capsule) return Capsule(*part.capsule, sides(*part.capsule));
    if (part.torus) return Torus(*part.torus, sides(*part.torus), glm::clamp(part.arc, 1.0f, 360.0f));
    if (part.wedge) return Wedge(*part.wedge);
    if (part.prism) return Prism(*part.prism);
    if (part.star) return Star(*part.star, part.sides.value_or(5), part.inner);
    // `Check` has made sure that one shape is set, and groups do not get here, so what remains is
    // a polygon.
    return Extrusion(part.polygon, part.depth);
}

Mesh ShapeOf(const ModelPart& part, const PartStyle& style, const Mat4& matrix) {
    // The lengths of the matrix's columns are the scales along the part's axes. They carry no
    // sign, so a mirror image gets as many sides as its original.
    const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    Mesh shape = UntaperedShapeOf(part, style.detail.value_or(1), scale);
    // A cylinder has already been given its taper when it was made.
    if (part.taper != 1 && !part.cylinder) primitives::Taper(shape, shape.Measure().extents.y * 2, part.taper);
    return style.faceted.value_or(false) ? primitives::Faceted(shape) : std::move(shape);
}

void Dye(Mesh& mesh, const PartStyle& style) {
    const Color bottom = style.color.value_or(colors::White), top = style.topColor.value_or(bottom);
    const Bounds bounds = mesh.Measure();
    for (MeshVertex& vertex : mesh.vertices) {
        // Runs from 0 at the shape's lowest vertex to 1 at its highest: between y = 1 and y = 3, a
        // vertex at 2 gets 0.5. The lower limit on the divisor keeps a flat shape from dividing by
        // zero, and it takes the bottom colour.
        const float height = (vertex.position.y - bounds.Min().y) / std::max(bounds.extents.y * 2, 1e-6f);
        vertex.color = Pixel::From(Lerp(bottom, top, height));
        vertex.glow = static_cast<std::uint8_t>(Clamp01(style.glow.value_or(0)) * 255);
        vertex.keepsColor = style.keepColor.value_or(false) ? 255 : 0;
    }
}

/// What a model is being built into, at one fineness.
struct Build {
    std::vector<Mesh>& meshes;
    Fineness fineness;
    std::vector<Bounds>* pieces = nullptr;  ///< Where the box of each shape goes, if anywhere.
};

void AddPrimitive(const Build& build, const ModelPart& part, PartStyle style, const Mat4& matrix) {
    std::vector<Mesh>& meshes = build.meshes;
    const Fineness fineness = build.fineness;
    const std::size_t slot = style.slot.value_or(0);
    // Done before a speck can be dropped, so that a slot has the same index at every fineness,
    // even if its mesh stays empty.
    if (meshes.size() <= slot) meshes.resize(slot + 1);
    Mesh placed;
    placed.Append(ShapeOf(part, style, matrix), matrix);
    if (build.pieces && !placed.vertices.empty()) build.pieces->push_back(placed.Measure());
    // Half the diagonal of the placed box. A cube with sides of 0.2 has 0.17, so it stays in the
    // coarse form and is left out of the rough one.
    const float radius = glm::length(placed.Measure().extents);
    if (fineness != Fineness::Fine && radius < LandmarkRadius) {
        const bool isRough = fineness == Fineness::Rough;
        if (radius < (isRough ? RoughSpeckRadius : SpeckRadius)) return;
        // The smaller detail wins, so a part set to 0.3 is not refined to 0.6. The style is this
        // call's own copy, and the part's neighbours keep theirs.
        style.detail = std::min(style.detail.value_or(1), isRough ? RoughDetail : CoarseDetail);
        placed.Clear();
        placed.Append(ShapeOf(part, style, matrix), matrix);
    }
    // Dyed after placing, so that the gradient runs up the model's Y axis even on a tilted part.
    Dye(placed, style);
    meshes[slot].Append(placed, Mat4(1));
}

void AddPart(const Build& build, const ModelPart& part, const PartStyle& inherited, const Mat4& groupMatrix) {
    const PartStyle style = Inherit(part, inherited);
    for (const float side : {1.0f, -1.0f}) {
        // The flip stands to the left of the part's own pose, so it mirrors the position too: a
        // part at x = 2 comes again at x = -2. A mirrored group repeats all of its members, and a
        // mirrored member in it appears four times.
        const Mat4 matrix =
            groupMatrix * Compose(Vec3(0), {}, {side, 1, 1}) * Compose(part.position, part.rotation, part.scale);
        if (part.parts.empty()) AddPrimitive(build, part, style, matrix);
        for (const ModelPart& member : part.parts) AddPart(build, member, style, matrix);
        if (!part.mirror) break;
    }
}

}  // namespace

void PartStyle::Describe(Fields<PartStyle>& fields) {
    fields.Add("color", &PartStyle::color).Add("topColor", &PartStyle::topColor).Add("glow", &PartStyle::glow);
    fields.Add("keepColor", &PartStyle::keepColor).Add("faceted", &PartStyle::faceted);
    fields.Add("detail", &PartStyle::detail).Add("slot", &PartStyle::slot);
}

void ModelPart::Describe(Fields<ModelPart>& fields) {
    fields.Include<PartStyle>();
    for (const SizeField& field : SizeFields) fields.Add(field.name, field.size);
    fields.Add("polygon", &ModelPart::polygon).Add("parts", &ModelPart::parts);
    fields.Add("position", &ModelPart::position).Add("rotation", &ModelPart::rotation);
    fields.Add("scale", &ModelPart::scale).Add("mirror", &ModelPart::mirror);
    fields.Add("round", &ModelPart::round).Add("taper", &ModelPart::taper).Add("sides", &ModelPart::sides);
    fields.Add("arc", &ModelPart::arc).Add("inner", &ModelPart::inner).Add("depth", &ModelPart::depth);
}

void Model::Describe(Fields<Model>& fields) { fields.Include<PartStyle>().Add("parts", &Model::parts); }

void Model::OnLoaded() { Check(parts); }

std::span<Mesh> Model::Meshes(Fineness fineness) {
    std::vector<Mesh>& built = meshes[static_cast<std::size_t>(fineness)];
    // Empty means not built yet. Once filled, the list is left alone, so spans of it stay valid as
    // long as the model lives.
    if (built.empty()) {
        // The pieces are the shapes as drawn up close, where the coarser forms leave none out.
        const Build build{built, fineness, fineness == Fineness::Fine ? &pieces : nullptr};
        for (const ModelPart& part : parts) AddPart(build, part, *this, Mat4(1));
    }
    return built;
}

std::span<const Bounds> Model::Pieces() {
    // Building the fine form is what fills `pieces`.
    Meshes();
    return pieces;
}

const Bounds& Model::LocalBounds() {
    if (bounds) return *bounds;
    for (const Mesh& mesh : Meshes()) {
        // Empty meshes stand for unused slots and are passed over. If nothing has a vertex, a
        // default box is stored below, which also ends the search for later calls.
        if (!mesh.vertices.empty()) bounds = bounds ? bounds->Including(mesh.Measure()) : mesh.Measure();
    }
    return bounds ? *bounds : bounds.emplace();
}

std::size_t Model::TriangleCount() {
    std::size_t count = 0;
    for (const Mesh& mesh : Meshes()) count += mesh.indices.size() / 3;
    return count;
}

}  // namespace engine
