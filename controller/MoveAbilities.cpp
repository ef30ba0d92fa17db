/*
 * Turns the stick, the camera, a ladder or a 2D plane into the controller's `MoveDirection`.
 * `Process` asks the subclass whether it applies, scales its velocity by `moveSpeed` and hands it
 * over. The controller runs its abilities after probing the ground, so the ladder mover sees a
 * fresh `IsGrounded`.
 */
#include "controller/MoveAbilities.h"

#include "controller/LadderCheckKVT.h"
#include "controller/SimpleCharacterControllerKVT.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<CharacterStandKVT, CharacterMove3DKVT, CharacterMoveForceKVT, CharacterMoveLadderKVT, CharacterMove2DKVT>
    classes;
}

void CharacterMoveBaseKVT::Describe(Fields<CharacterMoveBaseKVT>& fields) {
    fields.Include<CharacterAbilityKVT>().Add("moveSpeed", &CharacterMoveBaseKVT::moveSpeed);
}

void CharacterMoveBaseKVT::Process() {
    if (IsValid()) controller->UpdateMoveVelocity(GetMoveVelocity() * moveSpeed);
}

void CharacterMove3DKVT::Describe(Fields<CharacterMove3DKVT>& fields) {
    fields.Include<CharacterMoveBaseKVT>().Add("m_Camera", &CharacterMove3DKVT::m_Camera);
}

Vec3 CharacterMove3DKVT::GetMoveVelocity() const {
    // Only the camera's yaw counts, so a camera that looks down neither slows the walk nor tilts
    // it.
    const Quat yaw = FromEuler({0, m_Camera->Object().EulerAngles().y, 0});
    return Flat(yaw * Vec3(controller->MoveInput.x, 0, controller->MoveInput.y));
}

void CharacterMoveForceKVT::Describe(Fields<CharacterMoveForceKVT>& fields) {
    fields.Include<CharacterMoveBaseKVT>().Add("direction", &CharacterMoveForceKVT::direction);
}

void CharacterMoveLadderKVT::Describe(Fields<CharacterMoveLadderKVT>& fields) {
    fields.Include<CharacterMoveBaseKVT>().Require<LadderCheckKVT>();
}

void CharacterMoveLadderKVT::Init() { ladderCheck = GetComponent<LadderCheckKVT>(); }

bool CharacterMoveLadderKVT::IsValid() const { return ladderCheck->IsClimbingLadder && !controller->IsGrounded; }

Vec3 CharacterMoveLadderKVT::GetMoveVelocity() const {
    // A ladder with normal (0, 0, -1) gives the side (1, 0, 0): stick right moves along +X, while
    // minus the normal presses inwards.
    const Vec3 side = Normalized(glm::cross(ladderCheck->ladderNormal, axis::Up));
    return Flat(side) * controller->MoveInput.x - ladderCheck->ladderNormal;
}

Vec3 CharacterMove2DKVT::GetMoveVelocity() const {
    // The pull grows with the distance: 0.5 off the plane at a `moveSpeed` of 5 gives 2.5 units a
    // second, fading to none on it.
    const float depth = glm::dot(Position() - plane2D->Position(), plane2D->Forward());
    return -plane2D->Forward() * depth - plane2D->Right() * controller->MoveInput.x;
}

void CharacterMove2DKVT::EnterZone2D(Ref<SceneObject> plane, Vec3 lookAngle) {
    plane2D = plane;
    LookAngle2D = lookAngle;
    IsInZone2D = true;
}

}  // namespace SimpleCharacter
