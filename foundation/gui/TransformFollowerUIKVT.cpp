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

void TransformFollowerUIKVT::OnStart() { parent = rect->ParentRect(); }

TransformFollowerUIKVT& TransformFollowerUIKVT::SetFollowTarget(Ref<SceneObject> value) {
    target = value;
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

Vec2 TransformFollowerUIKVT::GetAnchorPos() const {
    if (!notFollowByTransform && !target) return {100, 100};
    const Vec3 followed = notFollowByTransform ? targetPosition : target->Position();
    return TransformFollowerManagerKVT::Ins()->GetAnchorPos(parent, followed);
}

void TransformFollowerUIKVT::Follow() {
    targetAnchorPos = GetAnchorPos();
    rect->SetAnchoredPosition(targetAnchorPos);
    if (!target && !notFollowByTransform) return;
    const Vec3 followed = notFollowByTransform ? targetPosition : target->Position();
    const Rect area = rect->ScreenRect();
    const std::optional<Vec2> move = TransformFollowerManagerKVT::Ins()->WayClear(area, followed);
    if (!move) {
        // Where a finger on it would press a button of the interface, it is better not shown at all.
        rect->SetAnchoredPosition(TransformFollowerManagerKVT::OffScreen);
        return;
    }
    if (*move == Vec2(0)) return;
    // Moved on the screen, and so by as much in its parent as the screen's pixels make of it.
    const Vec2 from = parent->ScreenToLocal(area.Center());
    rect->SetAnchoredPosition(targetAnchorPos + parent->ScreenToLocal(area.Center() + *move) - from);
}

}  // namespace NQExtension::inline UI
