#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
    std::uint8_t glow = 0;
    std::uint8_t keepsColor = 0;  ///< 255 where a recolouring material must leave it alone.
};

/// Every model comes as written, and in two steps with fewer sides and no specks, for the distance and for shadows.
enum class Fineness { Fine, Coarse, Rough };

/// Turns normals as the matrix turns surfaces. They come out at any length.
Mat4 NormalMatrix(const Mat4& matrix);
bool IsMirroring(const Mat4& matrix);

/// Triangles in memory, which are uploaded when they are first drawn.
class Mesh {
public:
    Mesh();

    /// Gives the index of the new vertex.
    std::uint32_t Add(const MeshVertex& vertex);
    /// Faces the way its corners' normals do. One without an area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A rectangle that shows a whole texture; `right` and `up` lead from its centre to its edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color);
    void Append(const Mesh& other, const Mat4& matrix, Color tint = colors::White);
    /// Keeps the memory.
    void Clear();

    Bounds Measure() const;
    /// Uploads it, unless that has been done since `Clear`.
    const gpu::Geometry& Uploaded();

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    gpu::Geometry geometry;
    bool isStale = true;
};

}  // namespace engine
