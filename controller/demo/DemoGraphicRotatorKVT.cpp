/*
 * Chooses each frame which way a character's body should face and hands that to its rotator as a
 * target. A ladder takes precedence over walking. The time scale keys are polled first, so they
 * work even while the controller is not activated.
 */
#include "controller/demo/DemoGraphicRotatorKVT.h"

#include "controller/CharacterRotatorKVT.h"
#include "controller/LadderCheckKVT.h"
#include "controller/SimpleCharacterControllerKVT.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace engine;

namespace SimpleCharacter::Demo {
namespace {

const Register<DemoGraphicRotatorKVT> classes;

void PollTimeKeys() {
    if (!Input::IsHeld(Key::F)) return;
    if (Input::IsHeld(Key::Digit1)) Time::SetScale(0.1f);
    if (Input::IsHeld(Key::Digit2)) Time::SetScale(1);
    if (Input::IsHeld(Key::Digit3)) Time::SetScale(5);
}

}  // namespace

void DemoGraphicRotatorKVT::Describe(Fields<DemoGraphicRotatorKVT>& fields) {
    fields.Add("controller", &DemoGraphicRotatorKVT::controller)
        .Add("rotator", &DemoGraphicRotatorKVT::rotator)
        .Add("ladderCheck", &DemoGraphicRotatorKVT::ladderCheck);
}

void DemoGraphicRotatorKVT::OnUpdate() {
    PollTimeKeys();
    if (!controller->IsActivated()) return;
    if (ladderCheck->IsClimbingLadder) {
        // The normal points away from the ladder, so its opposite turns the body towards the
        // rungs.
        rotator->SetTargetRotation(LookRotation(-ladderCheck->ladderNormal));
    } else if (controller->IsMoving()) {
        rotator->SetTargetRotation(LookRotation(controller->MoveDirection));
    }
}

}  // namespace SimpleCharacter::Demo
