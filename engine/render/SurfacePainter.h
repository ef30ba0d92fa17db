#pragma once

#include <compare>
#include <map>
#include <set>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace engine {

/// Draws items with the cheapest variant of the surface shader that shows them. What costs a pixel little varies by
/// uniforms, so that there are few variants.
class SurfacePainter {
public:
    void Begin(const View& newView, const Lighting& newLighting);
    /// Sets the shader, blending and culling, and leaves the depth test as it is.
    void SetUp(const DrawItem& item);
    /// Sets up for the item and draws its triangles.
    void Draw(const DrawItem& item);
    /// Draws the item as it is drawn in or out of the shadows' reach, unless that was done before. Whether it was not.
    bool Rehearse(const DrawItem& item, bool shadowed);
    /// Something else has drawn since the last item.
    void ForgetState() { current = nullptr; }

private:
    struct Features {
        bool shadowed, textured, glossy, patterned, hasEffect;

        auto operator<=>(const Features&) const = default;
    };

    struct Variant {
        explicit Variant(const Features& features);

        gpu::Program program;
        int viewNumber = 0;  ///< Of the view whose values it holds.
        const Material* material = nullptr;
        gpu::Blend blend = gpu::Blend::Opaque;
        bool unlit = false;
    };

    Features FeaturesOf(const DrawItem& item) const;
    void SetUp(const DrawItem& item, const Features& features);
    void SetView(gpu::Program& program) const;
    void SetMaterial(gpu::Program& program, const DrawItem& item) const;

    std::map<Features, Variant> variants;
    /// The driver prepares itself anew for each kind of texture, too.
    std::set<std::tuple<Features, gpu::Blend, const Texture*>> rehearsed;
    Variant* current = nullptr;
    View view;
    Lighting lighting;
    int viewNumber = 0;
};

}  // namespace engine
