/*
 * Exposes the player's tuning values and sound sets to the field system under fixed names. It
 * holds no behaviour: the numbers and clips are data that other code reads.
 */
#include "game/actors/PlayerConfigKVT.h"

#include "engine/audio/AudioClip.h"

namespace {
// Building this constant registers both classes; nothing needs to refer to it by name.
const Register<PlayerConfigKVT, PlayerSoundConfigKVT> classes;
}

// Each string is the key its value is stored under, so it has to match the authored data exactly,
// odd spellings included. Renaming the member alone leaves the key unchanged.
void PlayerConfigKVT::Describe(Fields<PlayerConfigKVT>& fields) {
    using Self = PlayerConfigKVT;
    fields.Add("HardLandingVelocity", &Self::HardLandingVelocity);
    fields.Add("NormalLandingVelocity", &Self::NormalLandingVelocity).Add("BaseMoveSpeed", &Self::BaseMoveSpeed);
    fields.Add("BoostSpeedValue", &Self::BoostSpeedValue).Add("SpeedUpAnimatorSpeed", &Self::SpeedUpAnimatorSpeed);
    fields.Add("StealHouseSpeed", &Self::StealHouseSpeed).Add("CarrySpeed", &Self::CarrySpeed);
    fields.Add("JumpForce", &Self::JumpForce).Add("HighJumpForce", &Self::HighJumpForce);
    fields.Add("FlyVelocityLerpSpeed", &Self::FlyVelocityLerpSpeed).Add("BaseFlyVelocity", &Self::BaseFlyVelocity);
    fields.Add("ClimbLadderSpeed", &Self::ClimbLadderSpeed).Add("VehicleBoostSpeed", &Self::VehicleBoostSpeed);
    fields.Add("ActionMoveSpeed", &Self::ActionMoveSpeed).Add("CarrySpeedPercent", &Self::CarrySpeedPercent);
    fields.Add("CanGlide", &Self::CanGlide).Add("GlidingGravity", &Self::GlidingGravity);
    fields.Add("MaxTimeGlide", &Self::MaxTimeGlide).Add("TimeWaitDance", &Self::TimeWaitDance);
    // These are separate from the fields of the same names in PickaxeController; changing one pair
    // does not affect the other.
    fields.Add("AttackRange", &Self::AttackRange).Add("AttackLayer", &Self::AttackLayer);
    fields.Add("KnockBackForce", &Self::KnockBackForce).Add("KnockJumpFoce", &Self::KnockJumpFoce);
}

void PlayerSoundConfigKVT::Describe(Fields<PlayerSoundConfigKVT>& fields) {
    using Self = PlayerSoundConfigKVT;
    // Walking and running have their own delays but share one footSteps entry.
    fields.Add("footStepDelayWalk", &Self::footStepDelayWalk).Add("footStepDelayRun", &Self::footStepDelayRun);
    fields.Add("footSteps", &Self::footSteps).Add("jumpSounds", &Self::jumpSounds);
    fields.Add("actionSounds", &Self::actionSounds).Add("landingSounds", &Self::landingSounds);
    fields.Add("hardLandingSounds", &Self::hardLandingSounds).Add("climbSounds", &Self::climbSounds);
    fields.Add("PunchSound", &Self::PunchSound).Add("StealSuccess", &Self::StealSuccess);
    fields.Add("UpgradeStrength", &Self::UpgradeStrength);
}
