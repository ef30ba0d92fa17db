/*
 * Collects vertices and indices on the processor's side and sends them to `geometry` when
 * `Uploaded` is asked for. Shapes and other meshes are added at the end, with their indices moved
 * up by the vertices already there. `Add` and `Append` leave `isStale` as it is, so a mesh that
 * changes after an upload has to go through `Clear` first.
 */
#include "engine/render/Mesh.h"

#include <cstddef>

namespace engine {

// Cofactors are the inverse transpose times the determinant, so they need no division and bear a
// scale of 0. A mirroring matrix has a negative determinant, hence the sign. Scaling X by 2 turns
// the normal (1, 1, 0) into (1, 2, 0): the direction is right, but the length is left to the
// caller.
Mat4 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return {IsMirroring(matrix) ? -cofactors : cofactors};
}

bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

// The order sets the shader locations, from position at 0 to glow at 4.
Mesh::Mesh()
    : geometry(sizeof(MeshVertex), {{3, gpu::Attribute::Type::Float, offsetof(MeshVertex, position)},
                                    {3, gpu::Attribute::Type::Float, offsetof(MeshVertex, normal)},
                                    {2, gpu::Attribute::Type::Float, offsetof(MeshVertex, uv)},
                                    {4, gpu::Attribute::Type::Byte, offsetof(MeshVertex, color)},
                                    {2, gpu::Attribute::Type::Byte, offsetof(MeshVertex, glow)}}) {}

std::uint32_t Mesh::Add(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    return vertices.size() - 1;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = vertices[a].position;
    const Vec3 facing = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
    // The cross product is twice the triangle's area in length, so this drops slivers that have no
    // clear facing.
    if (SqrLength(facing) < 1e-13f) return;
    // Turns the winding to agree with the normals, so callers may give the corners in either
    // order.
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// `right` and `up` reach from the center to the sides, so the quad is twice as long each way. Its
// corners run clockwise from the lower left, as culling expects of a front.
void Mesh::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
    const std::uint32_t first = vertices.size();
    const Pixel pixel = Pixel::From(color);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Add({.position = center + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), .uv = uv, .color = pixel});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
    const std::uint32_t first = vertices.size();
    const glm::mat3 normalMatrix(NormalMatrix(matrix));
    const bool isTinted = tint != colors::White;
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = normalMatrix * vertex.normal;
        // A flattening matrix can leave no normal, and normalising zero would give NaN, so the old
        // one stays.
        if (SqrLength(normal) > 0) vertex.normal = glm::normalize(normal);
        if (isTinted) vertex.color = Pixel::From(vertex.color.ToColor() * tint);
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so corners 0, 1, 2 are then taken as 0, 2, 1.
    const std::size_t second = IsMirroring(matrix) ? 2 : 1;
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        for (const std::size_t corner : {i, i + second, i + 3 - second})
            indices.push_back(first + other.indices[corner]);
    }
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    isStale = true;
}

Bounds Mesh::Measure() const {
    if (vertices.empty()) return {};
    Vec3 min = vertices.front().position, max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

const gpu::Geometry& Mesh::Uploaded() {
    // The exchange stands first so that the flag is cleared even when a lost context forces the
    // upload; otherwise the next call would upload again.
    if (std::exchange(isStale, false) || !geometry.IsUploaded()) geometry.Upload(vertices, indices);
    return geometry;
}

}  // namespace engine
