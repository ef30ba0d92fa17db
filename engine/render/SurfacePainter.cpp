/*
 * Draws items with one program for each set of features, and sends a program just the uniforms
 * that it does not hold yet. Begin stores the view and lighting under a new number; SetUp works
 * out an item's features, finds or makes the variant for them, and compares the view number,
 * material, blend and unlit flag that the variant last held. So Begin has to come before a view's
 * first item, and ForgetState after another program has been in use, or the item is drawn with
 * that other program.
 */
#include "engine/render/SurfacePainter.h"

#include <fmt/format.h>

#include "engine/render/ShadowMap.h"
#include "engine/render/SurfaceShader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The item's own picture takes unit 0. Begin binds the map here, and SetView gives the sampler the
// same number.
constexpr int ShadowUnit = 3;
constexpr float BouncedShare = 0.27f;

/// 1 for the one that is drawn, as the shader's one-hot choices run.
Vec4 OneOf(int chosen) {
    Vec4 choice(0);
    // -1 gives all zeros, which the shader takes for no pattern, or for the rainbow; 2 gives (0,
    // 0, 1, 0).
    if (chosen >= 0 && chosen < 4) choice[chosen] = 1;
    return choice;
}

gpu::Program MakeProgram(const std::string& switches) {
    // The switches go first, since the varyings test them, and both stages get the same head so
    // that their varyings match.
    const std::string head =
        switches + fmt::format("#define SHADOW_TEXEL {:f}\n", 1.0 / ShadowMap::Side) + surface_shader::Varyings;
    return {"#define VARYING out\n" + head + surface_shader::Vertex,
            "#define VARYING in\n" + head + surface_shader::Fragment};
}

}  // namespace

SurfacePainter::Variant::Variant(const Features& f)
    : program(MakeProgram(fmt::format("#define SHADOWED {:d}\n#define TEXTURED {:d}\n#define GLOSSY {:d}\n"
                                      "#define PATTERN {:d}\n#define EFFECT {:d}\n",
                                      f.shadowed, f.textured, f.glossy, f.patterned, f.hasEffect))) {}

void SurfacePainter::Begin(const View& newView, const Lighting& newLighting) {
    view = newView;
    lighting = newLighting;
    // No variant holds this number yet, so each sends its view and material again when it is next
    // used.
    ++viewNumber;
    ForgetState();
    if (lighting.shadows) lighting.shadows->Bind(ShadowUnit);
}

SurfacePainter::Features SurfacePainter::FeaturesOf(const DrawItem& item) const {
    const Material& material = *item.material;
    const bool blended = item.blend != gpu::Blend::Opaque;
    return {.shadowed = !item.unlit && !blended && lighting.shadows && lighting.shadows->Covers(item.bounds),
            .textured = item.texture != nullptr,
            // Most effects are on what shines, and one program for both costs the others little.
            .glossy = material.shine > 0 || material.rim.a > 0 || material.effect != SurfaceEffect::None,
            .patterned = material.pattern != GroundPattern::None,
            .hasEffect = material.effect != SurfaceEffect::None};
}

void SurfacePainter::SetView(gpu::Program& program) const {
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.position);
    program.Set("ambient", lighting.ambient);
    program.Set("bounce", lighting.sun * BouncedShare);
    program.Set("sun", lighting.sun);
    program.Set("toSun", lighting.toSun);
    program.Set("sunDirection", lighting.toSun);
    // Set even without shadows: left at unit 0 it would share the picture's unit, and GL refuses
    // to draw with two kinds of sampler on one unit.
    program.Set("shadowMap", ShadowUnit);
    if (!lighting.shadows) return;
    program.Set("shadowMatrix", lighting.shadows->TextureMatrix());
    program.Set("shadowOffset", lighting.shadows->TexelSize() * 1.4f);
}

void SurfacePainter::SetMaterial(gpu::Program& program, const DrawItem& item) const {
    const Material& material = *item.material;
    program.Set("fogPlane", material.fog ? view.fogPlane : Vec4(0));
    program.Set("fogColor", view.fogColor.WithAlpha(item.blend == gpu::Blend::Additive ? 0 : 1));
    program.Set("opaque", item.blend == gpu::Blend::Opaque ? 1 : 0);
    program.Set("textureTransform", Vec4(material.tiling, material.textureOffset));
    program.Set("glow", item.unlit ? 1 : material.glow);
    program.Set("shine", material.shine);
    program.Set("rim", material.rim);
    program.Set("patternColor", material.patternColor);
    program.Set("patternScale", 1 / material.patternSize);
    program.Set("effectColor", material.effectColor);
    program.Set("effectScale", material.effectScale);
    program.Set("effectTime", lighting.time * material.effectSpeed);
    // One less than the pattern's number, so 1 picks the first component and 0 picks none.
    program.Set("patternOf", OneOf(static_cast<int>(material.pattern) - 1));
    // The rainbow is what no other effect is.
    program.Set("effectOf", OneOf(static_cast<int>(material.effect) - static_cast<int>(SurfaceEffect::Flow)));
    program.Set("flowsWithTheModel", material.effect == SurfaceEffect::Flow ? 1.0f : 0.0f);
    program.Set("keepsColors", material.ramp.size() == 3 ? 0.0f : 1.0f);
    if (material.ramp.size() != 3) return;
    program.Set("rampDark", material.ramp[0].Rgb());
    program.Set("rampMiddle", material.ramp[1].Rgb());
    program.Set("rampLight", material.ramp[2].Rgb());
}

void SurfacePainter::SetUp(const DrawItem& item) { SetUp(item, FeaturesOf(item)); }

void SurfacePainter::SetUp(const DrawItem& item, const Features& features) {
    // Compiles only when the features are new. A map never moves its elements, so current stays
    // valid as variants are added.
    Variant& variant = variants.try_emplace(features, features).first->second;
    gpu::Program& program = variant.program;
    if (std::exchange(current, &variant) != &variant) program.Use();
    const bool isNewView = std::exchange(variant.viewNumber, viewNumber) != viewNumber;
    if (isNewView) SetView(program);
    // Materials are compared by address, so a change to one is sure to show only once the next
    // view begins.
    if (isNewView || variant.material != item.material || variant.blend != item.blend || variant.unlit != item.unlit) {
        variant.material = item.material;
        variant.blend = item.blend;
        variant.unlit = item.unlit;
        SetMaterial(program, item);
    }

    program.Set("model", item.matrix ? *item.matrix : Mat4(1));
    program.Set("normalMatrix", item.matrix ? NormalMatrix(*item.matrix) : Mat4(1));
    program.Set("tint", item.tint * item.material->tint);
    program.Set("opacity", item.tint.a);
    if (item.texture) {
        // The material's own texture tiles; another one, such as a sprite's, is clamped so that
        // its far edge does not bleed in.
        item.texture->Bind(0, item.material->texture == item.texture ? Texture::Wrap::Repeat : Texture::Wrap::Clamp);
    }
    gpu::SetBlend(item.blend);
    gpu::SetBackFaceCulling(!item.twoSided);
}

void SurfacePainter::Draw(const DrawItem& item) {
    SetUp(item);
    item.mesh->Uploaded().Draw(item.firstIndex, item.indexCount);
}

bool SurfacePainter::Rehearse(const DrawItem& item, bool shadowed) {
    Features features = FeaturesOf(item);
    // Replaces the answer from the item's bounds, so that both variants can be prepared wherever
    // the item is.
    features.shadowed = shadowed && !item.unlit && item.blend == gpu::Blend::Opaque;
    if (!rehearsed.emplace(features, item.blend, item.texture).second) return false;
    SetUp(item, features);
    item.mesh->Uploaded().Draw(item.firstIndex, item.indexCount);
    return true;
}

}  // namespace engine
