/*
 * Smooths the bound target in place by drawing a full-screen quad that reads a copy of the
 * picture. `Apply` resets the state, has `CopyTarget` fill `copy` and bind the target again, then
 * draws with the one program. The copy is needed because a shader cannot reliably read the picture
 * it is drawing to. It is kept between calls until the size changes.
 */
#include "engine/render/EdgeFilter.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4(position, 1); }
)";

// `along` is the brightness gradient turned by a right angle, so it follows the edge: a vertical
// edge with both diagonal differences at 0.5 gives (0, 1), which is stretched to 1.4 pixels.
// Discarded pixels keep what the target already shows.
constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;

vec4 At(vec2 offset) { return textureLod(picture, (gl_FragCoord.xy + offset) * pixel, 0.0); }
float Brightness(vec2 offset) { return dot(At(offset).rgb, vec3(0.35, 0.5, 0.15)); }

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    if (size.x + size.y < 0.04) discard;
    // The flatter an edge, the longer its steps.
    along *= min(0.4 / (min(size.x, size.y) + 0.001), 1.4 / max(size.x, size.y));
    result = (At(along) + At(-along)) * 0.5;
}
)";

}  // namespace

EdgeFilter::EdgeFilter() : program(VertexSource, FragmentSource) {
    cover.AddQuad(Vec3(0), axis::Right, axis::Up, colors::White);
}

void EdgeFilter::Apply(Int2 size) {
    // Has to come before the copy, since a scissor left on would clip the blit as well.
    gpu::ResetState(gpu::Blend::Opaque, gpu::Depth::Ignore);
    CopyTarget(size);
    copy->Bind();
    program.Use();
    program.Set("pixel", 1.0f / Vec2(size));
    cover.Uploaded().Draw();
}

void EdgeFilter::CopyTarget(Int2 size) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!copy || copy->Size() != size) copy = std::make_unique<RenderTexture>(size);
    copy->BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace engine
