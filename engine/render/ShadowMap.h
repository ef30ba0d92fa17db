#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// The depth of the world ahead of the camera, as the sun sees it.
class ShadowMap {
public:
    static constexpr int Side = 1280;

    ShadowMap();

    /// Covers a circle that reaches `distance` ahead of the view. Leaves its own target bound.
    void Draw(const View& view, Vec3 toSun, float distance);

    bool Covers(const Bounds& bounds) const { return casters.View().frustum.Touches(bounds); }
    /// From the world to texture coordinates and depth.
    Mat4 TextureMatrix() const;
    /// In the world.
    float TexelSize() const { return texelSize; }
    void Bind(int unit) const;

private:
    void Create();
    View SunView(View view, Vec3 toSun, float radius) const;

    gpu::Program program;
    gpu::Handle texture;
    gpu::Handle framebuffer;
    DrawList casters;
    float texelSize = 0;
};

}  // namespace engine
