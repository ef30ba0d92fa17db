#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace NQExtension {

/// A local pose.
struct TransformConfigs {
    static void Describe(engine::Fields<TransformConfigs>& fields);

    void PasteValueTo(engine::Ref<engine::SceneObject> transform) const;
    void CopyValueFrom(engine::Ref<engine::SceneObject> transform);

    /// The id under which `TweenTo` runs the tweens of that owner.
    static std::string TweenId(const engine::Owner& owner);
    /// Moves, turns and scales the target to this pose, in place of the owner's earlier tweens. Gives the move.
    engine::Tween TweenTo(const engine::Owner& owner, engine::Ref<engine::SceneObject> target, float seconds,
                          engine::Ease ease) const;

    engine::Vec3 Position{0};
    engine::Vec3 Angle{0};
    engine::Vec3 Scale{1};
};

/// The settings of a tween to a pose.
struct TweenConfigs {
    static void Describe(engine::Fields<TweenConfigs>& fields);

    engine::Ease Ease = engine::Ease::Linear;
    float TimeDelay = 0;
    float TimeDo = 0.5f;
    bool SpeedBase = false;
    bool DisableDoPosition = false;
    bool DisableDoRotate = false;
    bool DisableDoScale = false;
};

}  // namespace NQExtension
