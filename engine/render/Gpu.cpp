/*
 * Wraps GL objects and state so that objects can outlast the context they were made in.
 * `SetAvailable` numbers the contexts, and each `Handle` remembers the number it was made under.
 * `Program::Use` and `Geometry::Upload` make their GL objects again when their handles read as
 * empty. The state setters call GL directly and remember nothing, while triangle draws and links
 * add to the shared `Drawn` counters.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace engine::gpu {
namespace {

// Never goes back, so a handle from context 1 stays empty when context 2 arrives, even if GL gives
// out the same names again.
int contextsMade = 0;
int currentContext = 0;  // 0 while there is none.

Handle Compile(GLenum stage, const std::string& source) {
    Handle shader(glCreateShader(stage), glDeleteShader);
    const std::array parts{"#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n",
                           source.c_str()};
    glShaderSource(shader.Name(), parts.size(), parts.data(), nullptr);
    glCompileShader(shader.Name());
    GLint compiled = 0;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader.Name(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

Handle Link(const Handle& vertexShader, const Handle& fragmentShader) {
    Handle program(glCreateProgram(), glDeleteProgram);
    glAttachShader(program.Name(), vertexShader.Name());
    glAttachShader(program.Name(), fragmentShader.Name());
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program.Name(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("A shader does not link: ") + message.data());
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into a buffer as a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

bool IsAvailable() { return currentContext != 0; }

void SetAvailable(bool available) { currentContext = available ? ++contextsMade : 0; }

Handle::Handle(unsigned name, Deleter deleter) : name(name), context(currentContext), deleter(deleter) {}

// Swapping leaves the old object with `other`, whose destructor deletes it. The move constructor
// comes through here too, starting from an empty handle.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(name, other.name);
    std::swap(context, other.context);
    std::swap(deleter, other.deleter);
    return *this;
}

// A lost context takes its objects with it, and the name may by now belong to another object in
// the new one, so it must not be deleted.
Handle::~Handle() {
    if (*this) deleter(name);
}

Handle::operator bool() const { return name != 0 && context == currentContext; }

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void Program::Use() {
    if (!program) {
        // The shader handles are temporaries, as GL keeps an attached shader for as long as its
        // program needs it. If a step throws, `program` stays empty and the next `Use` tries
        // again.
        program = Link(Compile(GL_VERTEX_SHADER, vertexSource), Compile(GL_FRAGMENT_SHADER, fragmentSource));
        // Locations belong to one linked program, so those of the last one are void.
        locations.clear();
        ++Drawn().programsLinked;
    }
    glUseProgram(program.Name());
}

int Program::Location(const char* name) {
    for (const auto& [known, location] : locations) {
        // Compares addresses, not text, which is why names must be literals. The same text at two
        // addresses just takes two entries. A missing uniform is kept as -1, which GL ignores.
        if (known == name) return location;
    }
    return locations.emplace_back(name, glGetUniformLocation(program.Name(), name)).second;
}

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Program::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

Geometry::Geometry(std::size_t vertexSize, std::vector<Attribute> attributes)
    : vertexSize(vertexSize), attributes(std::move(attributes)) {}

void Geometry::Create() {
    layout = Generate<glGenVertexArrays, glDeleteVertexArrays>();
    vertexBuffer = Generate<glGenBuffers, glDeleteBuffers>();
    indexBuffer = Generate<glGenBuffers, glDeleteBuffers>();
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    // The vertex array records this binding, so `Upload` and the draws need not repeat it. It does
    // not record the array buffer's, except through each `glVertexAttribPointer`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    // Indexed by `Attribute::Type`, so the order must match that enum.
    constexpr std::array<GLenum, 2> Types{GL_FLOAT, GL_UNSIGNED_BYTE};
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, Types[static_cast<std::size_t>(attribute.type)],
                              attribute.type != Attribute::Type::Float, vertexSize, Offset(attribute.offset));
    }
}

void Geometry::Upload(const void* vertices, std::size_t vertexCount, std::span<const std::uint32_t> indices) {
    // Read before `Create` fills `layout`: the first upload in a context is taken as lasting,
    // later ones as changing often.
    const GLenum usage = layout ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!layout) Create();
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, vertexCount * vertexSize, vertices, usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    uploadedIndices = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (!layout || indexCount == 0) return;
    glBindVertexArray(layout.Name());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(std::uint32_t)));
    ++Drawn().draws;
    Drawn().triangles += static_cast<int>(indexCount / 3);
}

void Geometry::DrawLines() const {
    if (!layout) return;
    glBindVertexArray(layout.Name());
    glDrawElements(GL_LINES, uploadedIndices, GL_UNSIGNED_INT, nullptr);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Colours arrive multiplied by their alpha, so their own factor is 1: a half-clear red (0.5,
    // 0, 0, 0.5) is added to half of what is there.
    if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFunc(GL_ONE, GL_ONE);
}

// With the depth test off GL writes no depth either, so `Ignore` leaves the buffer as it was.
// Less-or-equal lets a later draw at the same depth show.
void SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void SetBackFaceCulling(bool cull) {
    Switch(GL_CULL_FACE, cull);
    glFrontFace(GL_CW);
}

void SetScissor(std::optional<Rect> area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    // Rounding both corners before subtracting lets areas that share an edge meet without a gap:
    // 10.4 to 20.6 becomes 10 with a size of 11. An inverted area gets size 0, as GL refuses
    // negative ones.
    const Int2 corner(glm::round(area->min));
    const Int2 size = glm::max(Int2(glm::round(area->Max())) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void ResetState(Blend blend, Depth depth) {
    SetBlend(blend);
    SetDepth(depth);
    SetBackFaceCulling(false);
    SetScissor({});
}

void Clear(Color color) {
    // `glClear` obeys the scissor and the depth mask, so both have to be opened first.
    ResetState(Blend::Opaque, Depth::TestAndWrite);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

void HandOver() {
    // A phone's graphics chip would have to store the unfinished picture and load it again.
    if (IsSoftware()) glFlush();
}

void Finish() { glFinish(); }

Counters& Drawn() {
    static Counters counters;
    return counters;
}

}  // namespace engine::gpu
