/*
 * Passes a character's contacts with triggers on to its side-view movement ability, and carries
 * that ability's state to the camera pivot. Entering gives the ability a zone object and a view
 * angle; leaving one kind of trigger or touching the other releases it. Separately, `LockView2D`
 * polls the ability each frame, so the triggers never touch the camera.
 */
#include "controller/Zone2DKVT.h"

#include "controller/MoveAbilities.h"
#include "controller/TPSCameraTargetKVT.h"
#include "engine/physics/CapsuleMover.h"

using namespace engine;

namespace SimpleCharacter {
namespace {

const Register<Zone2DKVT, EnterZone2DTriggerKVT, ExitZone2DTriggerKVT, LockView2D> classes;

// Characters without the 2D ability pass through unaffected.
void Release(CapsuleMover& character) {
    if (const auto mover = character.GetComponent<CharacterMove2DKVT>()) mover->ExitZone2D();
}

}  // namespace

void Zone2DKVT::Describe(Fields<Zone2DKVT>& fields) {
    fields.Add("lookDir", &Zone2DKVT::lookDir).Add("cameraDistance", &Zone2DKVT::cameraDistance);
}

// The angles are read once, on entry.
void Zone2DKVT::Enter(CharacterMove2DKVT& mover) { mover.EnterZone2D(Object(), lookDir->EulerAngles()); }

void EnterZone2DTriggerKVT::Describe(Fields<EnterZone2DTriggerKVT>& fields) {
    fields.Add("zone", &EnterZone2DTriggerKVT::zone);
}

void EnterZone2DTriggerKVT::OnCharacterEnter(CapsuleMover& character) {
    if (const auto mover = character.GetComponent<CharacterMove2DKVT>()) zone->Enter(*mover);
}

void EnterZone2DTriggerKVT::OnCharacterExit(CapsuleMover& character) { Release(character); }

void ExitZone2DTriggerKVT::OnCharacterEnter(CapsuleMover& character) { Release(character); }

void LockView2D::Describe(Fields<LockView2D>& fields) {
    fields.Add("move2DAbility", &LockView2D::move2DAbility).Add("cameraTarget", &LockView2D::cameraTarget);
}

void LockView2D::OnUpdate() {
    cameraTarget->isLocked = move2DAbility->IsValid();
    // Written even when no zone holds the character; the target uses this angle only while
    // `isLocked` is set.
    cameraTarget->lockAngle = move2DAbility->LookAngle2D;
}

}  // namespace SimpleCharacter
