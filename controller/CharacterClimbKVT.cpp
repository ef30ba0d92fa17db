/*
 * Lets a character in the air grab a ledge and climb onto it. Each `Process` probes downwards in
 * front of the character with two hands, and climbs if both find a hold and the space check finds
 * nothing. During the climb the controller is deactivated and a tween moves the object;
 * `FinishClimb` gives control back.
 */
#include "controller/CharacterClimbKVT.h"

#include "controller/SimpleCharacterControllerKVT.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Vector3ExtensionKVT.h"

using namespace engine;

namespace SimpleCharacter {
namespace {

const Register<CharacterClimbKVT> classes;

constexpr float ReachSeconds = 0.1f;

}  // namespace

void ClimbConfig::Describe(Fields<ClimbConfig>& fields) {
    fields.Add("Layer", &ClimbConfig::Layer)
        .Add("RaycastHeight", &ClimbConfig::RaycastHeight)
        .Add("RaycastZ", &ClimbConfig::RaycastZ)
        .Add("RaycastDistance", &ClimbConfig::RaycastDistance)
        .Add("RaycastRadius", &ClimbConfig::RaycastRadius)
        .Add("HandDistance", &ClimbConfig::HandDistance)
        .Add("BeginOffset", &ClimbConfig::BeginOffset)
        .Add("TargetOffset", &ClimbConfig::TargetOffset)
        .Add("TimeDo", &ClimbConfig::TimeDo)
        .Add("AngleThreshold", &ClimbConfig::AngleThreshold);
}

void CharacterClimbKVT::Describe(Fields<CharacterClimbKVT>& fields) {
    fields.Include<CharacterAbilityKVT>()
        .Add("disableIfGrounded", &CharacterClimbKVT::disableIfGrounded)
        .Add("ClimbConfig", &CharacterClimbKVT::ClimbConfig)
        .Add("graphic", &CharacterClimbKVT::graphic);
}

void CharacterClimbKVT::Process() {
    if (IsClimbing || (controller->IsGrounded && disableIfGrounded) || controller->disableGravity) return;
    const std::optional<Vec3> ledge = FindLedge();
    if (!ledge) return;
    // The end point lies beyond the ledge, pushed on horizontally: a ledge 1 ahead with a
    // `TargetOffset` of 0.3 gives a point 1.3 ahead at the ledge's height.
    climbingPoint = *ledge + Normalized(Flat(*ledge - Position())) * ClimbConfig.TargetOffset;
    if (!controller->CheckOverlapse(*ledge, ClimbConfig.Layer)) Climb();
}

std::optional<Vec3> CharacterClimbKVT::FindLedge() const {
    // Only the yaw counts, so a graphic that leans does not tilt the reach up or down.
    const Vec3 forward = FromEuler({0, graphic->EulerAngles().y, 0}) * axis::Forward;
    // The controller's radius is added so that `RaycastZ` is measured from its surface and not
    // from its centre.
    const Vec3 origin = Position() + forward * (ClimbConfig.RaycastZ + controller->Controller().Radius()) +
                        axis::Up * ClimbConfig.RaycastHeight;
    const Vec3 toHand = Normalized(glm::cross(graphic->Forward(), axis::Up)) * ClimbConfig.HandDistance;
    const std::optional<Vec3> left = FindHold(origin + toHand);
    const std::optional<Vec3> right = FindHold(origin - toHand);
    // One hand is not enough, so at the end of a ledge the character does not grab.
    if (!left || !right) return std::nullopt;
    return NQExtension::Vector3ExtensionKVT::GetMiddlePoint(*left, *right);
}

std::optional<Vec3> CharacterClimbKVT::FindHold(Vec3 hand) const {
    const auto hit = Physics::Cast(Shape::Sphere(hand, ClimbConfig.RaycastRadius), -axis::Up,
                                   ClimbConfig.RaycastDistance, ClimbConfig.Layer);
    // The surface must be flat enough: with a threshold of 30, a slope of 29 degrees holds and one
    // of 30 does not.
    if (!hit || AngleBetween(hit->normal, axis::Up) >= ClimbConfig.AngleThreshold) return std::nullopt;
    return hit->point;
}

Vec3 CharacterClimbKVT::StartPoint() const {
    // Steps back from the end point towards the character: 2 apart with a `BeginOffset.z` of 0.5,
    // the start is 0.5 short of the end.
    const Vec3 below = MoveTowards(Flat(climbingPoint), Flat(Position()), ClimbConfig.BeginOffset.z);
    // The graphic's own height is taken off, since the tween moves the object and not the graphic.
    return below + axis::Up * (climbingPoint.y - ClimbConfig.BeginOffset.y - graphic->LocalPosition().y);
}

void CharacterClimbKVT::Climb() {
    controller->BackToRoot();
    // Deactivated before the tween starts, so that the controller and the tween do not both move
    // the object.
    controller->Deactive();
    IsClimbing = true;
    const Vec3 start = StartPoint();
    OnStartClimb.Raise();
    // Two moves in a row: 0.1 seconds to the hanging point, then `TimeDo` up to the end. Only
    // completion calls `FinishClimb`, which reactivates the controller.
    Sequence(this)
        .Append(tween::Move(this, Object(), start, ReachSeconds).SetEase(Ease::Linear))
        .Append(tween::Move(this, Object(), climbingPoint, ClimbConfig.TimeDo).SetEase(Ease::Linear))
        .OnComplete([this] { FinishClimb(); });
}

void CharacterClimbKVT::FinishClimb() {
    // State and controller are restored before the event, so listeners find a character that can
    // move again.
    IsClimbing = false;
    controller->Active();
    OnFinishClimb.Raise();
}

}  // namespace SimpleCharacter
