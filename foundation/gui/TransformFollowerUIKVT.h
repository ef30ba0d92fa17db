#pragma once

#include <optional>

#include "foundation/core/RecyclableObjectKVT.h"

namespace engine {
class RectTransform;
}

namespace NQExtension::inline UI {

/// An element of the interface that stays over a point of the world; `TransformFollowerManagerKVT` moves it there
/// after the camera has moved, and out of the way of the interface. An override of a hook calls this one too.
class TransformFollowerUIKVT : public RecyclableObjectKVT {
public:
    static void Describe(engine::Fields<TransformFollowerUIKVT>& fields);
    static float GetRightZAngle(engine::Vec3 direction);

    TransformFollowerUIKVT& SetFollowTarget(engine::Ref<engine::SceneObject> value);
    /// The rectangle in which its position is worked out; the object keeps its parent.
    TransformFollowerUIKVT& SetParent(engine::Ref<engine::RectTransform> value);
    /// Unturned and unscaled.
    TransformFollowerUIKVT& ResetTransform();
    /// Puts it over its point. The manager puts it out of the way after the camera has moved, before it is drawn.
    TransformFollowerUIKVT& ResetPos();

    /// Where it belongs now; (100, 100) once its target is gone.
    engine::Vec2 GetAnchorPos() const;
    /// Puts it over the point that it follows, whatever is in the way.
    void Follow();
    /// The point of the world that it follows; none once its target is gone.
    std::optional<engine::Vec3> Followed() const;
    engine::Ref<engine::SceneObject> Target() const { return target; }
    engine::Ref<engine::RectTransform> Rect() const { return rect; }
    /// The rectangle in which its position is worked out; none until it is set or it starts.
    engine::Ref<engine::RectTransform> Parent() const { return parent; }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::SceneObject> target;
    engine::Vec2 targetAnchorPos{0};  ///< As last worked out.

private:
    bool notFollowByTransform = false;  ///< Stays over the place where the target was when it was set.
    engine::Ref<engine::RectTransform> parent;
    engine::Vec3 targetPosition{0};
};

}  // namespace NQExtension::inline UI
