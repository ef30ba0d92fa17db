#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Gpu.h"

namespace engine {

class Texture;

/// What moves over a surface, by the global shader value "_GlobalTimeScale".
enum class SurfaceEffect { None, Rainbow, Flow, Pulse, Glint, Barrier };

/// A second tone, laid over level ground by its place in the world.
enum class GroundPattern { None, Checker, Stripes, Patches, Tiles };

/// What a material shows when it is the sky.
struct SkyLook {
    static void Describe(Fields<SkyLook>& fields);

    Color top{0.2f, 0.55f, 1};
    Color horizon{0.78f, 0.92f, 1};
    Color cloud = colors::White;  ///< Clear for none.
    Color cloudShade{0.8f, 0.88f, 1};
    Color sun{1, 0.97f, 0.8f};      ///< Or the moon. It stands where the light comes from, unless `sunAngles` says.
    float sunSize = 4;              ///< Its radius in degrees.
    std::optional<Vec2> sunAngles;  ///< Degrees above the horizon, and about Y from +Z.
    float stars = 0;                ///< Their brightness, up to 1.
};

/// All that content can say of a material. See docs/drawing.md.
struct MaterialLook {
    Color tint = colors::White;
    Ref<Texture> texture;
    Vec2 textureOffset{0};
    Vec2 tiling{1};
    gpu::Blend blend = gpu::Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    bool fog = true;
    float glow = 0;   ///< 1 is as bright in the dark as by day.
    float shine = 0;  ///< The strength of the highlight.
    Color rim = colors::Clear;
    std::vector<Color> ramp;  ///< Replaces a model's colours by their lightness: dark, middle, light.
    SurfaceEffect effect = SurfaceEffect::None;
    Color effectColor = colors::White;
    float effectSpeed = 1;
    float effectScale = 1;
    GroundPattern pattern = GroundPattern::None;
    Color patternColor{0, 0, 0, 0.08f};
    float patternSize = 2;
    SkyLook sky;
    Named<float> floats;
    Named<Ref<Texture>> textures;
};

/// How a surface, or the sky, looks. A loaded one is shared by all that use it: change a `Renderer::OwnMaterial`.
class Material final : public Asset, public MaterialLook {
public:
    static void Describe(Fields<Material>& fields);
    void OnLoaded() override;

    /// Lit, opaque and white: a model in its own colours.
    static Material& Default();
    std::unique_ptr<Material> Copy() const;

    void SetTint(Color value) { tint = value; }

    /// Properties by name; one that was never set reads as 0 or none. A sky shows the panorama "_Tex", faded into
    /// "_Tex2" by "_BlendCubemaps" and turned by "_Rotation" degrees.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> value);
};

}  // namespace engine
