/*
 * Keeps an interface element tied to a point of the world. While enabled it stands in the
 * manager's list, and `Follow` passes the point from `Followed` through the manager's projection
 * to the rectangle's anchored position. The projection is made within `parent`, which stays empty
 * until `SetParent` or `OnStart` has filled it.
 */
#include "foundation/gui/TransformFollowerUIKVT.h"

#include "engine/ui/RectTransform.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "foundation/gui/TransformFollowerManagerKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<TransformFollowerUIKVT> classes;

void TransformFollowerUIKVT::Describe(Fields<TransformFollowerUIKVT>& fields) {
    fields.Include<RecyclableObjectKVT>().Require<RectTransform>();
    fields.Add("notFollowByTransform", &TransformFollowerUIKVT::notFollowByTransform);
}

float TransformFollowerUIKVT::GetRightZAngle(Vec3 direction) { return Vector3ExtensionKVT::GetRightZAngle(direction); }

void TransformFollowerUIKVT::OnCreate() { rect = GetComponent<RectTransform>(); }

void TransformFollowerUIKVT::OnStart() {
    // A parent chosen before the start is kept; the one in the hierarchy only fills the gap.
    if (!parent) parent = rect->ParentRect();
}

void TransformFollowerUIKVT::OnEnable() {
    if (const Ref<TransformFollowerManagerKVT> manager = TransformFollowerManagerKVT::Ins()) manager->Add(*this);
}

void TransformFollowerUIKVT::OnDisable() {
    // The manager's list holds plain pointers, so an entry must not outlast its follower. Enabling
    // again appends it, which puts it last in the placing order.
    if (const Ref<TransformFollowerManagerKVT> manager = TransformFollowerManagerKVT::Ins()) manager->Remove(*this);
}

TransformFollowerUIKVT& TransformFollowerUIKVT::SetFollowTarget(Ref<SceneObject> value) {
    target = value;
    // Reads the target at once, so `value` must not be empty. With `notFollowByTransform` this
    // copy is the followed point from here on, even after the target is gone.
    targetPosition = target->Position();
    return *this;
}

TransformFollowerUIKVT& TransformFollowerUIKVT::SetParent(Ref<RectTransform> value) {
    parent = value;
    return *this;
}

TransformFollowerUIKVT& TransformFollowerUIKVT::ResetTransform() {
    Object().SetLocalRotation({});
    Object().SetLocalScale(Vec3(1));
    return *this;
}

TransformFollowerUIKVT& TransformFollowerUIKVT::ResetPos() {
    Follow();
    return *this;
}

std::optional<Vec3> TransformFollowerUIKVT::Followed() const {
    if (notFollowByTransform) return targetPosition;
    if (!target) return std::nullopt;
    return target->Position();
}

Vec2 TransformFollowerUIKVT::GetAnchorPos() const {
    const std::optional<Vec3> followed = Followed();
    return followed ? TransformFollowerManagerKVT::Ins()->GetAnchorPos(parent, *followed) : Vec2(100, 100);
}

void TransformFollowerUIKVT::Follow() {
    targetAnchorPos = GetAnchorPos();
    rect->SetAnchoredPosition(targetAnchorPos);
}

}  // namespace NQExtension::inline UI
