/*
 * Keeps the render settings, quality level, detail bias and shader globals together in one system.
 * The accessors here all reach it through Use, so a change made through one caller is seen by the
 * next.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/System.h"
#include "engine/render/Material.h"
#include "engine/render/NamedValues.h"

namespace engine {
namespace {

const Register<Atmosphere> classes;

// The initial values here hold until a setter is called.
struct Values : System {
    RenderSettings settings;
    int qualityLevel = 1;
    float lodBias = 1;
    Named<float> globals;
};

}  // namespace

RenderSettings& RenderSettings::Current() { return Use<Values>().settings; }

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("skybox", &Atmosphere::skybox).Add("ambientColor", &Atmosphere::ambientColor);
    fields.Add("fog", &Atmosphere::fog).Add("fogColor", &Atmosphere::fogColor);
    fields.Add("fogStart", &Atmosphere::fogStart).Add("fogEnd", &Atmosphere::fogEnd);
}

int Quality::Level() { return Use<Values>().qualityLevel; }

// Any number is accepted and brought into range: 5 becomes 1, and -2 becomes 0.
void Quality::SetLevel(int level) { Use<Values>().qualityLevel = glm::clamp(level, 0, 1); }

float Quality::LodBias() { return Use<Values>().lodBias; }

void Quality::SetLodBias(float bias) { Use<Values>().lodBias = bias; }

void ShaderGlobals::SetFloat(std::string_view name, float value) { Assign(Use<Values>().globals, name, value); }

// The fallback covers a name that has not been set.
float ShaderGlobals::GetFloat(std::string_view name, float fallback) {
    return ValueOr(Use<Values>().globals, name, fallback);
}

}  // namespace engine
