#include "engine/render/SightFade.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

const Register<Fadeable, SightFader> classes;

}  // namespace

void Fadeable::Describe(Fields<Fadeable>& fields) {
    fields.Add("renderers", &Fadeable::renderers).Add("fadedOpacity", &Fadeable::fadedOpacity);
    fields.Add("fadeSeconds", &Fadeable::fadeSeconds);
}

void Fadeable::OnCreate() {
    if (renderers.empty()) renderers = Object().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
}

void Fadeable::OnLateUpdate() {
    const float wanted = std::exchange(isInTheWay, false) ? fadedOpacity : 1;
    if (opacity == wanted) return;
    const float step = fadeSeconds > 0 ? (1 - fadedOpacity) * Time::RealDelta() / fadeSeconds : 1;
    opacity = opacity < wanted ? glm::min(wanted, opacity + step) : glm::max(wanted, opacity - step);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->SetOpacity(opacity);
    }
}

void SightFader::Describe(Fields<SightFader>& fields) {
    fields.Add("target", &SightFader::target).Add("layers", &SightFader::layers).Add("height", &SightFader::height);
    fields.Add("radius", &SightFader::radius).Add("lensReach", &SightFader::lensReach);
    fields.Add("clearance", &SightFader::clearance);
}

void SightFader::OnLateUpdate() {
    if (!target) return;
    const Vec3 eye = Position();
    const Vec3 body = target->Position() + axis::Up * height;
    const float length = glm::distance(eye, body) - clearance;
    if (length > 0) {
        Physics::Overlap(Shape::Capsule(eye, eye + glm::normalize(body - eye) * length, radius),
                         {layers, Triggers::Ignore}, touched);
        FadeTouched();
    }
    Physics::Overlap(Shape::Sphere(eye, lensReach), {layers, Triggers::Ignore}, touched);
    FadeTouched();
}

void SightFader::FadeTouched() {
    for (const Ref<Collider>& collider : touched) {
        if (const auto fadeable = collider->Object().GetComponentInParent<Fadeable>()) fadeable->Obstruct();
    }
}

}  // namespace engine
