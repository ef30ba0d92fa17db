#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

/// The engine's own thin layer over OpenGL ES 3. Its objects can be made and destroyed at any time, but used only
/// while something is being drawn.
namespace engine::gpu {

/// Whether there is a context to draw with.
bool IsAvailable();
/// For the window: a context has been made, or is about to go with all its objects.
void SetAvailable(bool available);

/// Owns one object of the context. It reads as empty once that context is gone.
class Handle {
public:
    using Deleter = void (*)(unsigned name);

    Handle() = default;
    Handle(unsigned name, Deleter deleter);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const;
    unsigned Name() const { return name; }

private:
    unsigned name = 0;
    int context = 0;
    Deleter deleter = nullptr;
};

/// A new object of a kind that the context makes and deletes in lists.
template <auto Make, auto Delete>
Handle Generate() {
    unsigned name = 0;
    Make(1, &name);
    return {name, [](unsigned doomed) { Delete(1, &doomed); }};
}

/// A shader program, compiled on first use. The sources leave out the version and precision lines, and give each
/// vertex input a `layout(location = N)`.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);

    /// Throws with the compiler's message if a source is wrong.
    void Use();

    /// On the program in use. `name` must be a literal; a uniform that the program lacks is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, Color value) { Set(name, value.Rgba()); }
    void Set(const char* name, const Mat4& value);

private:
    int Location(const char* name);

    std::string vertexSource;
    std::string fragmentSource;
    Handle program;
    std::vector<std::pair<const char*, int>> locations;
};

/// One input of a vertex; its location is its place in the list.
struct Attribute {
    /// Bytes reach the shader as 0 to 1, signed ones as -1 to 1.
    enum class Type { Float, Byte };

    int count;
    Type type;
    std::size_t offset;
};

/// Vertices and indices, which may be replaced as often as needed.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::vector<Attribute> attributes);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        Upload(vertices.data(), vertices.size(), indices);
    }
    void Upload(const void* vertices, std::size_t vertexCount, std::span<const std::uint32_t> indices);
    bool IsUploaded() const { return static_cast<bool>(layout); }

    /// Triangles, with the program in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void Draw() const { Draw(0, uploadedIndices); }
    void DrawLines() const;

private:
    void Create();

    std::size_t vertexSize;
    std::vector<Attribute> attributes;
    std::size_t uploadedIndices = 0;
    Handle layout;
    Handle vertexBuffer;
    Handle indexBuffer;
};

/// A blending shader writes its colour already multiplied by its alpha, as textures hold it.
enum class Blend { Opaque, Alpha, Additive };
enum class Depth { Ignore, Test, TestAndWrite };

void SetBlend(Blend blend);
void SetDepth(Depth depth);
/// The front of a triangle is the side from which its corners run clockwise.
void SetBackFaceCulling(bool cull);
/// In pixels from the lower left corner; none draws everywhere.
void SetScissor(std::optional<Rect> area);

/// Also ends culling and the scissor.
void ResetState(Blend blend, Depth depth);
/// Fills the target with the colour and empties its depth buffer.
void Clear(Color color);

/// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftware();
/// Lets a software rasteriser's threads begin on what has been asked for, while the rest is being prepared.
void HandOver();
/// Waits until all that was asked for has been drawn.
void Finish();

/// What has been drawn since these were last reset.
struct Counters {
    int draws = 0;
    int triangles = 0;
    int programsLinked = 0;
};
Counters& Drawn();

}  // namespace engine::gpu
