/*
 * Ties materials to content: `Describe` names the fields that can be loaded, and `OnLoaded`
 * rejects values that make no sense. The default material is one shared object, while `Copy` gives
 * its caller a material of its own. Properties set by name live in `floats` and `textures`, which
 * content can fill as well.
 */
#include "engine/render/Material.h"

#include "engine/core/System.h"
#include "engine/render/NamedValues.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

const Register<Material> classes;

// Holds the one material that `Default` gives to every caller, so a change to it reaches all of
// them.
struct DefaultMaterial : System {
    Material material;
};

}  // namespace

void SkyLook::Describe(Fields<SkyLook>& fields) {
    fields.Add("top", &SkyLook::top).Add("horizon", &SkyLook::horizon).Add("stars", &SkyLook::stars);
    fields.Add("cloud", &SkyLook::cloud).Add("cloudShade", &SkyLook::cloudShade);
    fields.Add("sun", &SkyLook::sun).Add("sunSize", &SkyLook::sunSize).Add("sunAngles", &SkyLook::sunAngles);
}

// A field new to `MaterialLook` must be added here before content can set it, whereas `Copy` takes
// it along unasked.
void Material::Describe(Fields<Material>& fields) {
    fields.Add("tint", &Material::tint).Add("texture", &Material::texture);
    fields.Add("textureOffset", &Material::textureOffset).Add("tiling", &Material::tiling);
    fields.Add("blend", &Material::blend).Add("unlit", &Material::unlit);
    fields.Add("twoSided", &Material::twoSided).Add("fog", &Material::fog);
    fields.Add("glow", &Material::glow).Add("shine", &Material::shine);
    fields.Add("rim", &Material::rim).Add("ramp", &Material::ramp);
    fields.Add("effect", &Material::effect).Add("effectColor", &Material::effectColor);
    fields.Add("effectSpeed", &Material::effectSpeed).Add("effectScale", &Material::effectScale);
    fields.Add("pattern", &Material::pattern).Add("patternColor", &Material::patternColor);
    fields.Add("patternSize", &Material::patternSize).Add("sky", &Material::sky);
    fields.Add("floats", &Material::floats).Add("textures", &Material::textures);
}

// An empty ramp passes and stands for none; one, two or four colours throw.
void Material::OnLoaded() {
    if (!ramp.empty() && ramp.size() != 3) throw ContentError("a ramp has three colours: dark, middle and light");
    if (patternSize <= 0) throw ContentError("patternSize must be above 0");
}

Material& Material::Default() { return Use<DefaultMaterial>().material; }

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    // Assigns the `MaterialLook` part alone, so nothing that `Asset` holds is carried over.
    // Textures are held as `Ref`s, so both materials refer to the same ones.
    static_cast<MaterialLook&>(*copy) = *this;
    return copy;
}

float Material::GetFloat(std::string_view name) const { return ValueOr(floats, name, 0.0f); }

void Material::SetFloat(std::string_view name, float value) { Assign(floats, name, value); }

Ref<Texture> Material::GetTexture(std::string_view name) const { return ValueOr(textures, name, {}); }

void Material::SetTexture(std::string_view name, Ref<Texture> value) { Assign(textures, name, value); }

}  // namespace engine
