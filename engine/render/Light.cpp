/*
 * Describes a light's fields to content and lists it in `RenderScene` while it is enabled, so the
 * list stands in order of enabling.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace engine {
namespace {
const Register<Light> classes;
}

void Light::Describe(Fields<Light>& fields) {
    fields.Add("tint", &Light::tint).Add("intensity", &Light::intensity).Add("shadowDistance", &Light::shadowDistance);
}

void Light::OnEnable() { Use<RenderScene>().lights.push_back(this); }

void Light::OnDisable() { std::erase(Use<RenderScene>().lights, this); }

}  // namespace engine
