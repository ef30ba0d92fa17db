#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Picture.h"

namespace engine {

class Texture;

/// Gathers flat shapes and draws them in order, with one draw for each run that shares a texture and a clip.
/// Edges are smoothed by the shapes themselves, so that its shaders stay trivial.
class Painter {
public:
    struct Point {
        Vec2 at{0};
        Color color;
        Vec2 uv{0};
    };

    /// Where the graphic that is being painted stands.
    struct Space {
        Mat4 toWorld;
        float pixelsPerUnit = 1;
        float alpha = 1;
        std::optional<Rect> clip;  ///< In pixels.
        bool isInWorld = false;
    };

    /// Keeps the points `p` with `dot(normal, p - through) >= 0`.
    struct HalfPlane {
        Vec2 through;
        Vec2 normal;
    };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    const Space& CurrentSpace() const { return space; }
    /// Also lifts the cuts.
    void SetSpace(const Space& value);
    void SetCuts(std::initializer_list<HalfPlane> value) { cuts = value; }

    void UseColors() { brush = {}; }
    void UsePicture(Texture& texture) { brush = {Shader::Picture, &texture}; }
    /// Paints where the field is above `edge`; `sharpness` is how many pixels its whole range would span.
    void UseField(Texture& texture, float edge, float sharpness) {
        brush = {Shader::Field, &texture, {edge, sharpness}};
    }

    /// Convex, with its corners in order.
    void AddQuad(const std::array<Point, 4>& corners);
    void AddRect(Rect area, Color color, Rect uv = {{0, 0}, {1, 1}});

    /// Draws and forgets all that was added.
    void Flush(const Mat4& viewProjection);

    /// For `Drawing::RehearseAlso`: draws a speck into the bound target with the next shader and kind of texture that
    /// a software rasteriser prepares itself for anew (a side of a power of two or not, colour or a font's one
    /// channel), as on the screen and as in the world. Whether there is more.
    std::function<bool()> Rehearsal();

private:
    enum class Shader { Colors, Picture, Field };

    struct Brush {
        Shader shader = Shader::Colors;
        Texture* texture = nullptr;
        Vec2 field{0};
    };

    struct Vertex {
        Vec3 position;
        Pixel color;
        Vec2 uv;
        Vec2 field;
    };

    struct Batch {
        Brush brush;
        std::optional<Rect> clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    static std::vector<gpu::Attribute> VertexLayout();
    void Cut(const HalfPlane& plane);
    Batch& CurrentBatch();

    Space space;
    Brush brush;
    std::vector<HalfPlane> cuts;
    std::vector<Point> polygon;
    std::vector<Point> uncut;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    gpu::Geometry geometry;
    std::array<gpu::Program, 3> programs;  ///< By shader.
    gpu::Geometry speck;
    std::vector<std::unique_ptr<Texture>> specimens;  ///< Of each kind that `Rehearsal` draws with.
};

}  // namespace engine
