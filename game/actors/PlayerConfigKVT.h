#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/Prelude.h"

namespace engine {
class AudioClip;
}

/// Speeds and velocities are units a second.
class PlayerConfigKVT : public Asset {
public:
    static void Describe(Fields<PlayerConfigKVT>& fields);

    float HardLandingVelocity = 0;  ///< These two are negative.
    float NormalLandingVelocity = 0;
    float BaseMoveSpeed = 5;
    float BoostSpeedValue = 10;  ///< Added while sped up.
    float SpeedUpAnimatorSpeed = 0;
    float StealHouseSpeed = 0;  ///< Carrying a worker out of a house.
    float CarrySpeed = 0;       ///< Carrying a drop that is not secured.

    float JumpForce = 0;
    float HighJumpForce = 0;
    float FlyVelocityLerpSpeed = 0;
    float BaseFlyVelocity = 0;
    float ClimbLadderSpeed = 5;
    float VehicleBoostSpeed = 5;
    float ActionMoveSpeed = 5;
    float CarrySpeedPercent = 0;
    bool CanGlide = false;
    float GlidingGravity = 10;
    float MaxTimeGlide = 10;
    float TimeWaitDance = 0;
    float AttackRange = 0;
    LayerMask AttackLayer;
    float KnockBackForce = 0;
    float KnockJumpFoce = 0;
};

class PlayerSoundConfigKVT : public Asset {
public:
    static void Describe(Fields<PlayerSoundConfigKVT>& fields);

    float footStepDelayWalk = 0;
    float footStepDelayRun = 0;
    std::vector<Ref<AudioClip>> footSteps;
    std::vector<Ref<AudioClip>> jumpSounds;
    std::vector<Ref<AudioClip>> actionSounds;  ///< All play at once; of each other list, one.
    std::vector<Ref<AudioClip>> landingSounds;
    std::vector<Ref<AudioClip>> hardLandingSounds;
    std::vector<Ref<AudioClip>> climbSounds;
    Ref<AudioClip> PunchSound;
    Ref<AudioClip> StealSuccess;
    Ref<AudioClip> UpgradeStrength;
};
