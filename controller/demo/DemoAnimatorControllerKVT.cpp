/*
 * Translates what a character's controller and abilities report into calls on its animator. Jumps,
 * climbs and landings arrive as events, the lasting state is worked out after each controller
 * process, and the walking speed is copied every frame. `OnStart` makes all the connections, so
 * the references must be set by then.
 */
#include "controller/demo/DemoAnimatorControllerKVT.h"

#include <algorithm>

#include "controller/CharacterClimbKVT.h"
#include "controller/GravityAbilities.h"
#include "controller/LadderCheckKVT.h"
#include "controller/SimpleCharacterControllerKVT.h"
#include "controller/demo/DemoCharacterAnimatorKVT.h"

using namespace engine;

namespace SimpleCharacter::Demo {
namespace {

const Register<DemoAnimatorControllerKVT> classes;

// The order of the tests is the priority: disabled gravity gives Falling even on a ladder, and a
// ladder outranks the ground. A jump counts as Falling even while the controller is still
// grounded.
DemoAnimationState StateOf(const SimpleCharacterControllerKVT& controller, bool isOnLadder) {
    if (controller.disableGravity) return DemoAnimationState::Falling;
    if (isOnLadder) return DemoAnimationState::ClimbLadder;
    return controller.IsGrounded && !controller.IsJumping ? DemoAnimationState::Locomotion
                                                          : DemoAnimationState::Falling;
}

}  // namespace

void DemoAnimatorControllerKVT::Describe(Fields<DemoAnimatorControllerKVT>& fields) {
    fields.Add("animator", &DemoAnimatorControllerKVT::animator)
        .Add("controller", &DemoAnimatorControllerKVT::controller)
        .Add("ladderCheck", &DemoAnimatorControllerKVT::ladderCheck)
        .Add("jumpAbility", &DemoAnimatorControllerKVT::jumpAbility)
        .Add("climbAbility", &DemoAnimatorControllerKVT::climbAbility)
        .Add("landHardVelocity", &DemoAnimatorControllerKVT::landHardVelocity)
        .Add("landNormalVelocity", &DemoAnimatorControllerKVT::landNormalVelocity);
}

void DemoAnimatorControllerKVT::OnStart() {
    jumpAbility->OnStartJump.Add(animator, &DemoCharacterAnimatorKVT::Jump);
    climbAbility->OnStartClimb.Add(animator, &DemoCharacterAnimatorKVT::Climb);
    controller->OnFinishProcess.Add(this, &DemoAnimatorControllerKVT::UpdateState);
    controller->OnEnterGround.Add(this, &DemoAnimatorControllerKVT::Land);
}

void DemoAnimatorControllerKVT::OnUpdate() {
    // On a ladder the input itself sets the speed, at its full length; elsewhere the length of the
    // direction is capped at 1.
    const float speed = ladderCheck->IsClimbingLadder ? glm::length(controller->MoveInput)
                                                      : std::min(glm::length(controller->MoveDirection), 1.0f);
    animator->targetStrafe = {0, speed};
}

void DemoAnimatorControllerKVT::UpdateState() {
    if (controller->IsActivated()) animator->ChangeState(StateOf(*controller, ladderCheck->IsClimbingLadder));
}

// Falling velocities are negative, so the harder landing has the lower limit and must be tested
// first. With the defaults, -20 lands hard, -10 lands normally and -5 plays no landing.
void DemoAnimatorControllerKVT::Land(const CastHit&, float velocity) {
    if (velocity <= landHardVelocity) {
        animator->Landing(LandingType::Hard);
    } else if (velocity <= landNormalVelocity) {
        animator->Landing(LandingType::Normal);
    }
}

}  // namespace SimpleCharacter::Demo
