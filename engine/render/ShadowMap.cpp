/*
 * Renders the depth of opaque things from the sun's side into a square texture for later
 * comparison. Draw sets the texel size, fits a sun view ahead of the camera, collects casters
 * through it and draws them. TextureMatrix and Covers read the view kept in `casters`, so they
 * describe the latest Draw and need one to have run.
 */
#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderScene.h"

namespace engine {
namespace {

/// How far towards the sun, beyond the covered circle, things still cast into it.
constexpr float CasterReach = 30;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1); }
)";

/// All the space between the thing and its shadow on the ground.
Bounds WithShadow(const Bounds& bounds, Vec3 toSun) {
    // Sliding the box away from the sun by this length brings its top down to height -1: a top at
    // 4 with `toSun.y` 0.5 gives 10, a drop of 5. The floor of 0.05 keeps a low sun from
    // stretching it without end.
    const float length = std::max(bounds.Max().y + 1, 0.0f) / std::max(toSun.y, 0.05f);
    return bounds.Including({bounds.center - toSun * length, bounds.extents});
}

}  // namespace

ShadowMap::ShadowMap() : program(VertexSource, "void main() {}") {}

void ShadowMap::Create() {
    texture = gpu::Generate<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Side, Side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GLES 3 lets a depth texture be filtered linearly only while comparison is on; without this
    // it would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    framebuffer = gpu::Generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
}

View ShadowMap::SunView(View view, Vec3 toSun, float radius) const {
    const Quat back = glm::conjugate(LookRotation(-toSun));
    // The centre lies 0.7 radii ahead, so the circle ends at 1.7: a `distance` of 100 gives a
    // radius of 60 and a reach of 102.
    const Vec3 ahead = view.position + view.rotation * axis::Forward * (radius * 0.7f);
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 center = glm::round(back * ahead / texelSize) * texelSize;
    view.viewProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - CasterReach, 2 * radius) *
                          Compose(-center, back, Vec3(1));
    view.frustum = Frustum(view.viewProjection);
    return view;
}

void ShadowMap::Draw(const View& view, Vec3 toSun, float distance) {
    const float radius = distance * 0.6f;
    texelSize = 2 * radius / Side;
    casters.Begin(SunView(view, toSun, radius), true);
    Use<RenderScene>().Collect(casters);

    if (!framebuffer) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, Side, Side);
    gpu::Clear(colors::Clear);
    program.Use();
    const Mat4& toClip = casters.View().viewProjection;
    for (const DrawItem& item : casters.items) {
        // The sun's frustum chose the casters; this drops those whose shadow falls outside the
        // camera's view.
        if (item.blend != gpu::Blend::Opaque || !view.frustum.Touches(WithShadow(item.bounds, toSun))) continue;
        gpu::SetBackFaceCulling(!item.twoSided);
        program.Set("toClip", item.matrix ? toClip * *item.matrix : toClip);
        item.mesh->Uploaded().Draw(item.firstIndex, item.indexCount);
    }
}

Mat4 ShadowMap::TextureMatrix() const { return Compose(Vec3(0.5f), {}, Vec3(0.5f)) * casters.View().viewProjection; }

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

}  // namespace engine
