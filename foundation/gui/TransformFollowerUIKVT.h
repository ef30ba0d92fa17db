#pragma once

#include "foundation/core/RecyclableObjectKVT.h"

namespace engine {
class RectTransform;
}

namespace NQExtension::inline UI {

/// An element of the interface that stays over a point of the world. An override of a hook calls this one too.
class TransformFollowerUIKVT : public RecyclableObjectKVT {
public:
    /// After the camera has moved.
    static constexpr int UpdateOrder = 300;

    static void Describe(engine::Fields<TransformFollowerUIKVT>& fields);
    static float GetRightZAngle(engine::Vec3 direction);

    TransformFollowerUIKVT& SetFollowTarget(engine::Ref<engine::SceneObject> value);
    /// The rectangle in which its position is worked out; the object keeps its parent.
    TransformFollowerUIKVT& SetParent(engine::Ref<engine::RectTransform> value);
    /// Unturned and unscaled.
    TransformFollowerUIKVT& ResetTransform();
    TransformFollowerUIKVT& ResetPos();

    /// Where it belongs now; (100, 100) once its target is gone.
    engine::Vec2 GetAnchorPos() const;
    void Follow();

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override { Follow(); }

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
