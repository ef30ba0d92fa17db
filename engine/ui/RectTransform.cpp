/*
 * Works out where a rectangle lies within its parent's from anchors, pivot, anchored position and
 * size delta. The setters end in Place, which moves the object, stores the results in spot and, if
 * the rectangle itself changed, goes on to the children. The object can also be moved directly, so
 * AdoptMove carries such a move over into the anchored position. AnchoredPosition, SizeDelta, Size
 * and the screen conversions settle pending layouts before they answer.
 */
#include "engine/ui/RectTransform.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

const Register<RectTransform> classes;

/// Where a point lands that cannot be seen at all.
constexpr Vec2 Nowhere{-1e6f};

/// The part of the parent that the anchors span.
Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Stretch:
            return {{0, 0}, {1, 1}};
        case Anchor::StretchTop:
            // A corner and a size, so this is the line from (0, 1) to (1, 1), the parent's top
            // edge.
            return {{0, 1}, {1, 0}};
        case Anchor::StretchBottom:
            return {{0, 0}, {1, 0}};
        case Anchor::StretchLeft:
            return {{0, 0}, {0, 1}};
        case Anchor::StretchRight:
            return {{1, 0}, {0, 1}};
        case Anchor::StretchX:
            return {{0, 0.5f}, {1, 0}};
        case Anchor::StretchY:
            return {{0.5f, 0}, {0, 1}};
        default:
            return {FractionOf(static_cast<Align>(anchor)), {0, 0}};
    }
}

Ref<Camera> CameraAbove(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->ViewCamera() : nullptr;
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::anchor).Add("margin", &RectTransform::margin);
    fields.Add("anchorMin", &RectTransform::anchorMin).Add("anchorMax", &RectTransform::anchorMax);
    fields.Add("pivot", &RectTransform::pivot);
    fields.Add("position", &RectTransform::spot).Add("size", &RectTransform::sizeDelta);
}

RectTransform::Spot RectTransform::Spot::FromJson(const Json& json) { return {.anchored = Decode<Vec2>(json)}; }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    Use<Interface>().SettleLayouts();
    AdoptMove();
    return spot.anchored;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Takes in an earlier move first; otherwise Place would find it and add it on top of the new
    // value.
    AdoptMove();
    spot.anchored = value;
    Place();
}

Vec2 RectTransform::SizeDelta() const {
    Use<Interface>().SettleLayouts();
    return sizeDelta.value_or(Vec2(0));
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Place();
}

Vec2 RectTransform::Size() const {
    Use<Interface>().SettleLayouts();
    return spot.own.size;
}

// The size formula of Place, solved for the delta: 300 wide in a parent of 400 between anchors 0
// and 1 gives -100. The parent's size is the one read by the last Place.
void RectTransform::SetSize(Vec2 value) { SetSizeDelta(value - spot.parent.size * (AnchorMax() - AnchorMin())); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::SetArea(Rect area) {
    anchorMin = anchorMax = Vec2(0);
    sizeDelta = area.size;
    SetAnchoredPosition(area.min + area.size * Pivot());
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Use<Interface>().SettleLayouts();
    const Ref<Camera> camera = CameraAbove(Object());
    if (!camera) return Object().ToLocal({screenPoint, 0});
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vec3 normal = Object().Forward();
    const float distance = glm::dot(Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    // A ray along the plane divides by zero, and a negative distance means that the plane lies
    // behind the ray's start.
    if (!std::isfinite(distance) || distance < 0) return Nowhere;
    return Object().ToLocal(ray.origin + ray.direction * distance);
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
    Use<Interface>().SettleLayouts();
    const Vec3 world = Object().ToWorld({localPoint, 0});
    const Ref<Camera> camera = CameraAbove(Object());
    if (!camera) return world;
    const Vec3 projected = camera->WorldToScreen(world);
    return projected.z > 0 ? Vec2(projected) : Nowhere;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Vec3 scale = Object().WorldScale();
    return scale.x * scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    Vec2 min = LocalToScreen(local.min);
    Vec2 max = min;
    for (const Vec2& corner : std::array<Vec2, 3>{{{1, 0}, {0, 1}, {1, 1}}}) {
        const Vec2 point = LocalToScreen(local.min + local.size * corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

void RectTransform::OnLoaded() {
    const bool fillsParent = !sizeDelta && !anchorMin && !anchorMax;
    const Rect span = SpanOf(anchor.value_or(fillsParent ? Anchor::Stretch : Anchor::Center));
    // Must come before anchorMin gets its default: once that is set, anchorMax would copy it, and
    // a stretched rectangle would shrink to a point.
    anchorMax = anchorMax.value_or(anchorMin.value_or(span.Max()));
    anchorMin = anchorMin.value_or(span.min);
    pivot = pivot.value_or(span.Center());
    if (margin) {
        // Between two anchors a margin makes it smaller; at one it only pushes it away from the edge.
        const Vec2 stretched = glm::notEqual(AnchorMin(), AnchorMax());
        // Left 10 and right 30 between anchors 0 and 1 take 40 off the delta and, with the pivot
        // at 0.5, move it by 10 - 40 * 0.5 = -10. At a single anchor of 1 the size stays and the
        // move is 10 - 40 = -30.
        sizeDelta = sizeDelta.value_or(Vec2(0)) - margin->Total() * stretched;
        spot.anchored += margin->LowerLeft() - margin->Total() * glm::mix(AnchorMin(), Pivot(), stretched);
    }
    Place();
}

void RectTransform::OnCreate() { Place(); }
void RectTransform::OnEnable() { Use<Interface>().InvalidateLayouts(); }
void RectTransform::OnDisable() { Use<Interface>().InvalidateLayouts(); }

void RectTransform::OnParentChanged(Keep kept) {
    if (kept == Keep::WorldPose) {
        ReadParent();
        // Remembering the new local position keeps Place from adopting the change once more; the
        // anchored position becomes whatever leaves the object where it is.
        spot.local = Object().LocalPosition();
        spot.anchored = spot.local - AnchorPoint();
    }
    Place();
    Use<Interface>().InvalidateLayouts();
}

// A move made elsewhere from 50 to 70 turns an anchored 10 into 30. The new local position is
// remembered, so a repeated call adds nothing.
void RectTransform::AdoptMove() const {
    const Vec2 local = Object().LocalPosition();
    spot.anchored += local - std::exchange(spot.local, local);
}

Vec2 RectTransform::AnchorPoint() const {
    return spot.parent.min + spot.parent.size * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void RectTransform::ReadParent() {
    const Ref<RectTransform> parent = ParentRect();
    spot.parent = parent ? parent->spot.own : Rect{};
}

void RectTransform::Place() {
    // Before spot.local is overwritten, or a move made elsewhere would be lost.
    AdoptMove();
    ReadParent();
    spot.local = AnchorPoint() + spot.anchored;
    Object().SetLocalPosition({spot.local, Object().LocalPosition().z});

    const Vec2 size = spot.parent.size * (AnchorMax() - AnchorMin()) + sizeDelta.value_or(Vec2(0));
    const Rect own{-Pivot() * size, size};
    // Children depend on the size and pivot of this rectangle, not on where it lies, so a mere
    // move stops here. The new value must be stored before they are placed, as their ReadParent
    // reads it.
    if (std::exchange(spot.own, own) == own) return;
    Use<Interface>().InvalidateLayouts();
    for (const SceneObject* child : Object().Children()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) rect->Place();
    }
}

}  // namespace engine
