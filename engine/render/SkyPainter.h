#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a sky wherever nothing has been drawn yet. It is all geometry, so its pixels cost next to nothing.
class SkyPainter {
public:
    SkyPainter();

    void Draw(const Material& sky, const View& view, const Lighting& lighting);

private:
    struct Cloud {
        Mesh mesh;
        Bounds bounds;
    };

    void DrawPanorama(const Material& sky, const Mat4& toClip);

    gpu::Program program;
    gpu::Program panoramaProgram;
    Mesh dome;
    Mesh stars;
    Mesh sun;
    std::vector<Cloud> clouds;
};

}  // namespace engine
