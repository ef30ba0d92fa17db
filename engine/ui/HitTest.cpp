/*
 * Finds what lies under a screen point by walking the canvases from the top down, and in each the
 * children before their parent, so that the first hit is the one painted last. An object counts if
 * the point is in its rectangle and neither clipping, its surroundings nor a raycast filter rules
 * it out. The search for a reachable point goes the other way: it takes the visible rectangle and
 * probes it through that same walk. Texts have tests of their own, which ignore what may cover
 * them.
 */
#include "engine/ui/HitTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

constexpr float FaintestVisibleAlpha = 0.01f;

// Filters on the object and on its ancestors each have a veto. After the first refusal no further
// filter is asked and the climb ends.
bool FiltersAllow(Ref<SceneObject> object, Vec2 point, Ref<Camera> camera) {
    bool allowed = true;
    for (; object && allowed; object = object->Parent()) {
        Handlers::ForEach<IRaycastFilter>(
            object, [&](IRaycastFilter& filter) { allowed = allowed && filter.IsRaycastLocationValid(point, camera); });
    }
    return allowed;
}

// A press or drag handler is enough to stop a finger, even with no graphic. What is no target
// leaves `rect` empty, and so ends at the same early return as a miss, before the surroundings are
// worked out.
bool Stops(SceneObject& object, Vec2 point, Ref<Camera> camera) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    const bool isTarget = (graphic && graphic->IsEnabled() && graphic->raycastTarget) ||
                          Handlers::On<IPressHandler>(object) || Handlers::On<IDragHandler>(object);
    const Ref<RectTransform> rect = isTarget ? object.GetComponent<RectTransform>() : nullptr;
    if (!rect || !rect->ContainsScreenPoint(point)) return false;

    const Surroundings around = Surroundings::Of(object);
    if (!around.blocksRaycasts || (around.clip && !around.clip->Contains(point))) return false;
    if (graphic && graphic->raycastFilter && !graphic->raycastFilter->IsRaycastLocationValid(point, camera)) {
        return false;
    }
    return FiltersAllow(object, point, camera);
}

// Goes from the last child to the first, as later ones are painted over earlier ones, and asks the
// object itself last. Child canvases are left out because ObjectAt visits them in their own order.
Ref<SceneObject> TopmostWithin(SceneObject& object, Vec2 point, Ref<Camera> camera) {
    const auto children = object.Children();
    for (std::size_t i = children.size(); i-- > 0;) {
        if (!children[i]->IsActive() || children[i]->GetComponent<Canvas>()) continue;
        if (Ref<SceneObject> hit = TopmostWithin(*children[i], point, camera)) return hit;
    }
    return Stops(object, point, camera) ? &object : nullptr;
}

bool IsInViewInWorld(const SceneObject& object, const WorldSign& sign) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->cullingMask.Contains(object.Layer())) return false;
    const Vec3 seen = camera->WorldToViewport(object.Position());
    const bool isNear = glm::distance(camera->Position(), object.Position()) < sign.fadeFar;
    // A point behind the camera can also project into the unit square, hence the test of the
    // depth.
    return isNear && seen.z > 0 && Rect{Vec2(0), Vec2(1)}.Contains(seen);
}

bool IsVisible(const Label& label) {
    const SceneObject& object = label.Object();
    const Surroundings around = Surroundings::Of(object);
    // The two alphas multiply: a label of 0.1 in surroundings of 0.05 comes to 0.005 and counts as
    // unseen.
    if (label.Text().empty() || around.alpha * label.Tint().a < FaintestVisibleAlpha) return false;
    if (object.WorldScale().y == 0) return false;
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) return label.placement.alpha >= FaintestVisibleAlpha && IsInViewInWorld(object, label);
    if (!canvas->IsActiveAndEnabled()) return false;
    // The label's own position is tested, but against the fade distance of the root canvas.
    if (canvas->Mode() == RenderMode::World) return IsInViewInWorld(object, canvas->Root());
    // A label may have no size, and be drawn around its pivot all the same.
    const Rect area = label.Rectangle().ScreenRect();
    return around.Cut({area.min, glm::max(area.size, 1.0f)}).has_value();
}

}  // namespace

Ref<SceneObject> HitTest::ObjectAt(Vec2 point) {
    Use<Interface>().SettleLayouts();
    const std::vector<Canvas*> canvases = Use<Interface>().CanvasesInOrder();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        const Ref<Camera> camera = canvases[i]->ViewCamera();
        // A canvas in the world cannot be located on the screen without a camera. Others go on
        // with an empty one, which the filters then receive.
        if (!camera && canvases[i]->Mode() == RenderMode::World) continue;
        if (Ref<SceneObject> hit = TopmostWithin(canvases[i]->Object(), point, camera)) return hit;
    }
    return {};
}

Ref<SceneObject> HitTest::PressedAt(Vec2 point) { return Handlers::Nearest<IPressHandler>(ObjectAt(point)); }

std::optional<Rect> HitTest::VisibleRect(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!object.IsActive() || !rect || !canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    const Surroundings around = Surroundings::Of(object);
    return around.alpha < FaintestVisibleAlpha ? std::nullopt : around.Cut(rect->ScreenRect());
}

// The children are asked only if the object itself shows no rectangle, for example because it has
// none. The first of them to offer a point wins.
std::optional<Vec2> HitTest::ReachablePoint(const SceneObject& object) {
    const std::optional<Rect> area = VisibleRect(object);
    if (!area) {
        for (const SceneObject* child : object.Children()) {
            if (const std::optional<Vec2> point = ReachablePoint(*child)) return point;
        }
        return std::nullopt;
    }
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            // The middle comes first, then points nearer the edges. An area from (100, 200) of
            // size (50, 20) is tried at (125, 210), (110, 210), (140, 210), and then in the rows
            // at 204 and 216.
            Vec2 point = area->min + area->size * Vec2(x, y);
            if (const Ref<SceneObject> hit = ObjectAt(point); hit && hit->IsWithin(object)) return point;
        }
    }
    return std::nullopt;
}

std::vector<std::string> HitTest::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Label* label : Use<Interface>().labels) {
        if (IsVisible(*label)) texts.push_back(label->PlainText());
    }
    return texts;
}

}  // namespace engine
