#pragma once

#include <optional>

#include "controller/CharacterAbilityKVT.h"

namespace SimpleCharacter {

/// How two hands feel for a ledge, by spheres that are swept downward, and how the climb onto it goes.
struct ClimbConfig {
    static void Describe(engine::Fields<ClimbConfig>& fields);

    engine::LayerMask Layer;     ///< What can be climbed, and what can be in the way on top.
    float RaycastHeight = 2.5f;  ///< Above the feet.
    float RaycastZ = 0.1f;       ///< In front of the capsule.
    float RaycastDistance = 1.2f;
    float RaycastRadius = 0.25f;
    float HandDistance = 0.4f;                ///< From the middle to each hand.
    engine::Vec3 BeginOffset{0, 1.7f, 0.7f};  ///< The climb begins Y below its end, and at most Z before it.
    float TargetOffset = 0.3f;                ///< It ends this far beyond the hands.
    float TimeDo = 1;
    float AngleThreshold = 40;  ///< Degrees. A ledge slopes less than this.
};

/// Pulls the character onto a ledge that both hands find, if there is room to stand. The controller is not
/// activated meanwhile, and nothing cancels a climb.
class CharacterClimbKVT : public CharacterAbilityKVT {
public:
    static void Describe(engine::Fields<CharacterClimbKVT>& fields);

    bool IsLock() const override { return false; }
    void Process() override;

    bool IsClimbing = false;
    engine::Event<> OnStartClimb;
    engine::Event<> OnFinishClimb;

private:
    std::optional<engine::Vec3> FindLedge() const;
    std::optional<engine::Vec3> FindHold(engine::Vec3 hand) const;
    engine::Vec3 StartPoint() const;
    void Climb();
    void FinishClimb();

    bool disableIfGrounded = false;
    SimpleCharacter::ClimbConfig ClimbConfig;
    engine::Ref<engine::SceneObject> graphic;
    engine::Vec3 climbingPoint{0};
};

}  // namespace SimpleCharacter
