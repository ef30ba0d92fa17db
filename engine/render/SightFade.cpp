/*
 * Fades what hides the target from the camera, in two steps each frame. The fader runs first: it
 * finds obstacles by physics queries, or by model shapes where no solid collider is on, and marks
 * each with Obstruct. Each fadeable then spends its mark and moves its opacity one step towards
 * faded or whole. The mark lasts one frame, so an obstacle has to be found again every frame to
 * stay faded.
 */
#include "engine/render/SightFade.h"

#include <algorithm>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

const Register<Fadeable, SightFader> classes;

// Plain pointers, kept valid by OnEnable adding and OnDisable removing them. Neither may happen
// while somebody walks the list; Obstruct only sets a flag, so the fader may call it there.
Static<std::vector<Fadeable*>> enabledFadeables;

/// Those on and below the fadeable that no nearer one claims.
template <class T>
std::vector<Ref<T>> OwnedBy(const Fadeable& fadeable) {
    std::vector<Ref<T>> owned = fadeable.Object().GetComponentsInChildren<T>(Search::IncludeInactive);
    std::erase_if(owned, [&](const Ref<T>& part) {
        // `SeeThrough` is no `Component`, so the cast goes across to the object's other base, and
        // throws if there is none.
        const auto& component = dynamic_cast<const Component&>(*part);
        return component.Object().GetComponentInParent<Fadeable>() != &fadeable;
    });
    return owned;
}

// Clamping `t` makes points past an end measure to that end: from (13, 4, 0) to the segment (0, 0,
// 0) to (10, 0, 0), `t` is 1.3, becomes 1, and the distance is 5. A segment of no length counts as
// its start, which avoids dividing by zero.
float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float t =
        glm::dot(along, along) > 0 ? glm::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0f, 1.0f) : 0;
    return glm::distance(point, a + along * t);
}

bool Overlaps(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center), a.extents + b.extents));
}

}  // namespace

void Fadeable::Describe(Fields<Fadeable>& fields) {
    fields.Add("renderers", &Fadeable::renderers).Add("spared", &Fadeable::spared);
    fields.Add("fadedOpacity", &Fadeable::fadedOpacity).Add("fadeSeconds", &Fadeable::fadeSeconds);
}

const std::vector<Fadeable*>& Fadeable::All() { return *enabledFadeables; }

void Fadeable::OnCreate() { FindParts(); }

void Fadeable::FindParts() {
    models = OwnedBy<MeshRenderer>(*this);
    others = OwnedBy<SeeThrough>(*this);
    std::erase_if(others, [&](const Ref<SeeThrough>& other) {
        const auto& object = dynamic_cast<const Component&>(*other).Object();
        return std::ranges::any_of(spared,
                                   [&](const Ref<SceneObject>& kept) { return kept && object.IsWithin(*kept); });
    });
    solids = OwnedBy<Collider>(*this);
    // The fader's queries ignore triggers, so one counted here would make HasSolids promise a hit
    // that never comes.
    std::erase_if(solids, [](const Ref<Collider>& collider) { return collider->IsTrigger(); });
    constexpr float Margin = 1;
    reach = 0;
    for (const Ref<MeshRenderer>& model : models) {
        if (!model->Model()) continue;
        const Bounds bounds = model->WorldBounds();
        // The radius of a ball about the object that holds every model: a centre 2 away with
        // extents (1, 2, 2) gives 2 + 3 + 1 = 6.
        reach = glm::max(reach, glm::distance(Position(), bounds.center) + glm::length(bounds.extents) + Margin);
    }
    // A model that comes while it is faded fades with the rest.
    if (opacity < 1) Show(opacity);
}

bool Fadeable::HasSolids() const {
    // Asked afresh each time, since a collider may be switched off or go away after FindParts has
    // listed it.
    return std::ranges::any_of(
        solids, [](const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); });
}

bool Fadeable::MeetsByModels(const Shape& shape) const {
    // The box round the shape, which hides the field of the same name. It rejects whole models,
    // then single pieces, before the exact test.
    const Bounds reach{shape.center, shape.Reach()};
    for (const Ref<MeshRenderer>& model : models) {
        if (!model || !model->IsActiveAndEnabled() || !model->Model()) continue;
        if (!Overlaps(model->WorldBounds(), reach)) continue;
        // By its shapes, not by the box round them all, which takes in the air beside a body.
        const Mat4 toWorld = model->Object().WorldMatrix();
        for (const Bounds& piece : model->Model()->Pieces()) {
            const Bounds bounds = piece.Transformed(toWorld);
            if (Overlaps(bounds, reach) && AreTouching(shape, Shape::Box(bounds.center, bounds.extents))) return true;
        }
    }
    return false;
}

void Fadeable::OnEnable() { enabledFadeables->emplace_back(this); }

void Fadeable::OnDisable() {
    std::erase(*enabledFadeables, this);
    // A mark left from this frame must not fade it when it is enabled again. It also turns whole
    // at once, without the usual steps.
    isInTheWay = false;
    if (opacity < 1) Show(1);
}

void Fadeable::OnLateUpdate() {
    const float wanted = std::exchange(isInTheWay, false) ? fadedOpacity : 1;
    if (opacity == wanted) return;
    // The step spans the whole range in `fadeSeconds`: with the defaults, a frame of 0.015 s moves
    // 0.07, so 1 to 0.3 takes ten. Zero seconds gives a step of 1, which jumps. The clamps below
    // land exactly on `wanted`, which the equality test above relies on.
    const float step = fadeSeconds > 0 ? (1 - fadedOpacity) * Time::RealDelta() / fadeSeconds : 1;
    Show(opacity < wanted ? glm::min(wanted, opacity + step) : glm::max(wanted, opacity - step));
}

void Fadeable::Show(float value) {
    opacity = value;
    // Named renderers replace the models only for showing; `models` still decides reach and
    // touching.
    for (const Ref<MeshRenderer>& renderer : renderers.empty() ? models : renderers) {
        if (renderer) renderer->SetOpacity(opacity);
    }
    for (const Ref<SeeThrough>& other : others) {
        if (other) other->SetSeeThrough(opacity);
    }
}

void SightFader::Describe(Fields<SightFader>& fields) {
    fields.Add("target", &SightFader::target).Add("layers", &SightFader::layers).Add("height", &SightFader::height);
    fields.Add("radius", &SightFader::radius).Add("lensReach", &SightFader::lensReach);
    fields.Add("clearance", &SightFader::clearance).Add("head", &SightFader::head);
    fields.Add("headReach", &SightFader::headReach).Add("holdSeconds", &SightFader::holdSeconds);
    fields.Add("headSlack", &SightFader::headSlack);
}

void SightFader::OnLateUpdate() {
    if (!target) return;
    const Vec3 eye = Position();
    const Vec3 body = target->Position() + axis::Up * height;
    // The line of sight stops short of the body: 5 away with a clearance of 0.6 leaves 4.4. At
    // zero or less the camera is so close that only the lens is tested.
    const float length = glm::distance(eye, body) - clearance;
    const Vec3 end = eye + glm::normalize(body - eye) * glm::max(length, 0.0f);
    const Shape sight = Shape::Capsule(eye, end, radius);
    const Vec3 lensMiddle = eye + Object().Forward() * lensReach;
    const Shape lens = Shape::Sphere(lensMiddle, lensReach);
    if (length > 0) {
        Physics::Overlap(sight, {layers, Triggers::Ignore}, touched);
        FadeTouched();
    }
    Physics::Overlap(lens, {layers, Triggers::Ignore}, touched);
    FadeTouched();

    // Whatever has no collider on to be found by is found by its models; most are far away.
    const bool fadesTarget = IsNearHead(eye);
    for (Fadeable* fadeable : Fadeable::All()) {
        // The head's distance alone decides for the target's own parts, so they skip the tests
        // below.
        if (IsOnTarget(fadeable->Object())) {
            if (fadesTarget) fadeable->Obstruct();
            continue;
        }
        if (fadeable->HasSolids()) continue;
        // A cheap test by balls first: with a reach of 6 and a radius of 0.3, anything 6.3 or more
        // from the line is dropped before its pieces are walked.
        const bool nearSight =
            length > 0 && DistanceToSegment(fadeable->Position(), eye, end) - fadeable->Reach() < radius;
        const bool nearLens = glm::distance(fadeable->Position(), lensMiddle) - fadeable->Reach() < lensReach;
        if ((nearSight && fadeable->MeetsByModels(sight)) || (nearLens && fadeable->MeetsByModels(lens))) {
            fadeable->Obstruct();
        }
    }
}

bool SightFader::IsNearHead(Vec3 eye) {
    if (!head) return false;
    // It comes back only a little farther out than it fades, so that a camera resting about there does not flicker.
    const bool isNear = glm::distance(eye, head->Position()) < headReach + (isNearHead ? headSlack : 0);
    const double now = Time::RealNow();
    // A change has to wait until the last one is `holdSeconds` old. The far-past starting time
    // lets the first through at once. With a reach of 1 and slack of 0.3, it starts below 1 and
    // ends at 1.3.
    if (isNear != isNearHead && now - nearHeadChanged >= holdSeconds) {
        isNearHead = isNear;
        nearHeadChanged = now;
    }
    return isNearHead;
}

void SightFader::FadeTouched() {
    for (const Ref<Collider>& collider : touched) {
        const auto fadeable = collider->Object().GetComponentInParent<Fadeable>();
        if (fadeable && !IsOnTarget(fadeable->Object())) fadeable->Obstruct();
    }
}

}  // namespace engine
