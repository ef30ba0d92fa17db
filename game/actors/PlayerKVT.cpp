#include "game/actors/PlayerKVT.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controller/CharacterControllerTriggerKVT.h"
#include "controller/CharacterRotatorKVT.h"
#include "controller/GravityAbilities.h"
#include "controller/LadderCheckKVT.h"
#include "controller/MoveAbilities.h"
#include "controller/SimpleCharacterControllerKVT.h"
#include "controller/TPSCameraTargetKVT.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "foundation/core/Vibrator.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/actors/HealthKVT.h"
#include "game/actors/PlayerConfigKVT.h"
#include "game/actors/VirtualCameraControllerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/economy/Equipment.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/ui/WorldButtonPointKVT.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldManagerKVT.h"

namespace {

const Register<PlayerKVT, PlayerEffectorKVT> classes;

constexpr float StunSeconds = 1.5f;

void PlayOneOf(const std::vector<Ref<AudioClip>>& sounds) {
    AudioManager::TryPlaySFX(ListExtensionKVT::RandomElement(sounds));
}

}  // namespace

void PlayerKVT::Describe(Fields<PlayerKVT>& fields) {
    using Self = PlayerKVT;
    fields.Add("configs", &Self::configs).Add("soundConfigs", &Self::soundConfigs).Add("_mcamera", &Self::_mcamera);
    fields.Add("graphic", &Self::graphic).Add("shield", &Self::shield).Add("controller", &Self::controller);
    fields.Add("rotator", &Self::rotator).Add("triggerManager", &Self::triggerManager);
    fields.Add("workerCollector", &Self::workerCollector).Add("attackTimer", &Self::attackTimer);
    fields.Add("fastAttackTimer", &Self::fastAttackTimer).Add("jumpAbility", &Self::jumpAbility);
    fields.Add("moveForceAbility", &Self::moveForceAbility).Add("ladderCheck", &Self::ladderCheck);
    fields.Add("move3DAbility", &Self::move3DAbility).Add("cameraTarget", &Self::cameraTarget);
    fields.Add("strengthNotiTimer", &Self::strengthNotiTimer).Add("pickaxe", &Self::pickaxe);
}

void PlayerKVT::OnCreate() {
    graphic->OnChangeModel.Add(this, &PlayerKVT::OnChangeModel);
    IsAlive = true;
    DataManagerKVT::OnChangeUsingSkin.Add(this, &PlayerKVT::ChangeSkin);
    DataManagerKVT::OnChangePickaxe.Add(this, &PlayerKVT::EquipPickaxe);
    controller->OnEnterGround.Add(this, &PlayerKVT::EnterGround);
    jumpAbility->OnStartJump.Add(this, &PlayerKVT::Jump);
}

void PlayerKVT::OnStart() {
    ToggleShield(false);
    StartRoutine(IEWaitLoadData());
    attackAction = InputAction::Find("Attack");
    dropAction = InputAction::Find("Drop");
}

Routine PlayerKVT::IEWaitLoadData() {
    co_await Until(DataManagerKVT::HasLoaded);
    ChangeSkin(IEquiptableExtension::UsingData(DataManagerKVT::Ins()->ShopSkins->Datas));
    const auto equipped = IEquiptableExtension::UsingData(DataManagerKVT::Ins()->Pickaxes->Datas);
    Log::Info("Equipping: " + equipped->Path());
    EquipPickaxe(equipped);
}

void PlayerKVT::OnUpdate() {
    moveForceAbility->SetEnabled(IsHelpless());
    jumpAbility->SetEnabled(!IsHelpless());
    ladderCheck->SetEnabled(!IsHelpless());
    // There is no body to act with until the data hub has the skins.
    if (!graphic->Animator()) return;

    graphic->Pose(CurrentAnimation(), workerCollector->CollectedWorker ? CarryType::HeadCarry : CarryType::None);
    TurnBody();
    move3DAbility->moveSpeed = WalkingSpeed();
    ReadInput();
    ShowCrouch();
    graphic->SetMoveSpeed(controller->IsMoving() ? 1 : 0);
    if (controller->IsMoving()) OnMove.Raise();
}

AnimationState PlayerKVT::CurrentAnimation() const {
    if (IsStunning) return AnimationState::Dead;
    if (IsKnockedOut) return AnimationState::Falling;
    if (ladderCheck->IsClimbingLadder) return AnimationState::ClimbLadder;
    return IsGrounded() && !controller->IsJumping ? AnimationState::Locomotion : AnimationState::Falling;
}

void PlayerKVT::TurnBody() {
    if (!controller->IsActivated()) return;
    if (ladderCheck->IsClimbingLadder) {
        rotator->SetTargetRotation(LookRotation(-ladderCheck->ladderNormal));
    } else if (controller->IsMoving()) {
        rotator->SetTargetRotation(LookRotation(controller->MoveDirection));
    }
}

float PlayerKVT::BaseSpeed() const { return configs->BaseMoveSpeed + (IsSpeedUp ? configs->BoostSpeedValue : 0); }

float PlayerKVT::WalkingSpeed() const {
    if (workerCollector->HasUnsecuredWorker()) return configs->CarrySpeed;
    const auto carried = workerCollector->CollectedWorker;
    return carried && carried->CurrentSlot ? configs->StealHouseSpeed : BaseSpeed();
}

void PlayerKVT::ReadInput() {
    if (Input::WasPressed(Key::C)) ToggleCrouch();
    if (Input::WasPressed(Key::F)) SetSpeedUp(!IsSpeedUp);
    if ((DataManagerKVT::Ins()->IsAutoAttack() && IsInStealZone()) || attackAction->IsHeld()) SpinAttack();
    if (dropAction->WasPressed()) workerCollector->TryDrop();
    if (Input::WasPressed(Key::E)) PressNearestButton();
}

void PlayerKVT::PressNearestButton() {
    Ref<IClicktable> nearest;
    float shortest = 999999;
    for (const auto& collider : triggerManager->stayingColliders) {
        const auto button = collider ? collider->GetComponent<IClicktable>() : nullptr;
        if (!button || !button->Clictable() || glm::distance(collider->Position(), Position()) >= shortest) continue;
        nearest = button;
        shortest = glm::distance(collider->Position(), Position());
    }
    if (nearest) nearest->OnClickUIButton();
}

void PlayerKVT::SpinAttack() {
    if (IsHelpless() || workerCollector->HasUnsecuredWorker() || !CanAction() || !AttackTimer().Call()) return;
    AudioManager::Ins()->PlaySFX(soundConfigs->actionSounds);
    graphic->Animator()->Action(ActionType::Mine, {}, {pickaxe, &PickaxeController::TryAttack},
                                {this, [this] { attackTimer.ResetNextTime(); }});
}

bool PlayerKVT::IsStealing() const { return IsInStealZone() && workerCollector->HasUnsecuredWorker(); }
bool PlayerKVT::CanAction() const { return graphic->Animator() && !graphic->Animator()->IsDoingAction; }
bool PlayerKVT::IsGrounded() const { return controller->IsGrounded; }

void PlayerKVT::Steal(Ref<WorkerKVT> worker) {
    controller->SetPosition(worker->Position(), Object().Rotation());
    workerCollector->Collect(worker);
    PlayerHouse()->CheckShowTutorial();
    GameplayManagerKVT::Ins()->RoomManager->StopStealTutorial();
}

void PlayerKVT::Collect(Ref<WorkerDataKVT> data) { workerCollector->Collect(WorkerKVT::Create(data)); }

bool PlayerKVT::CheckHandsFree() const {
    if (!workerCollector->CollectedWorker) return true;
    Notify("Take your zorblet home first!");
    return false;
}

void PlayerKVT::ExitStealZone() {
    stealZoneCount = std::max(stealZoneCount - 1, 0);
    if (!workerCollector->HasUnsecuredWorker()) return;
    workerCollector->CollectedWorker->StealSuccess();
    Notify("Steal success!");
    AudioManager::TryPlaySFX(soundConfigs->StealSuccess);
}

void PlayerKVT::KnockUp(Vec3 direction, float jumpForce, float moveSpeed) {
    const std::string carried =
        workerCollector->HasUnsecuredWorker() ? workerCollector->CollectedWorker->Data->ID : "not_have";
    Track("boss_attack_player", {{"worker_id", carried}});
    KnockOut(direction, jumpForce, moveSpeed);
}

void PlayerKVT::KnockOut(Vec3 direction, float jumpForce, float moveSpeed) {
    if (IsUsingShield || !IsAlive || IsKnockedOut) return;
    Vibrator::SoftVibrate();
    ladderCheck->IsClimbingLadder = false;
    moveForceAbility->direction = Flat(direction);
    moveForceAbility->moveSpeed = moveSpeed;
    AudioManager::TryPlaySFX(soundConfigs->PunchSound);
    workerCollector->TryDrop();
    IsKnockedOut = true;
    controller->Jump(jumpForce);
    graphic->Animator()->CancelAction();
}

void PlayerKVT::EnterGround(const CastHit& /*hit*/, float minFallVelocity) {
    if (std::exchange(IsKnockedOut, false)) {
        moveForceAbility->direction = Vec3{0};
        IsStunning = true;
        tween::DelayedCall(this, StunSeconds, [this] { IsStunning = false; });
    }
    const bool isHard = minFallVelocity <= configs->HardLandingVelocity;
    PlayOneOf(isHard ? soundConfigs->hardLandingSounds : soundConfigs->landingSounds);
    if (!graphic->Animator() || (!isHard && minFallVelocity > configs->NormalLandingVelocity)) return;
    graphic->Animator()->Landing(isHard ? LandingType::Hard : LandingType::Normal);
}

void PlayerKVT::Jump() {
    PlayOneOf(soundConfigs->jumpSounds);
    if (graphic->Animator()) graphic->Animator()->Jump();
}

void PlayerKVT::ToggleShield(bool on) {
    IsUsingShield = on;
    shield->SetActive(on);
}

void PlayerKVT::SetSpeedUp(bool on) {
    IsSpeedUp = on;
    UpdateAnimatorSpeed();
}

void PlayerKVT::UpdateAnimatorSpeed() { graphic->SetAnimatorSpeed(IsSpeedUp ? configs->SpeedUpAnimatorSpeed : 1); }

void PlayerKVT::EquipPickaxe(Ref<PickaxeData> data) {
    graphic->Hold(data->HoldablePrefab);
    pickaxe->EquipingData = data;
}

void PlayerKVT::ChangeSkin(Ref<SkinDataKVT> skin) { graphic->ChangeModel(skin); }
void PlayerKVT::OnChangeModel(Ref<CharacterModelKVT> model) { workerCollector->SetNewSlot(model->StealSlot); }

void PlayerKVT::SetPosition(Ref<SceneObject> point) {
    controller->SetPosition(point->Position(), point->Rotation());
    rotator->SetRotation(point->Rotation());
    cameraTarget->ResetAngle();
}

void PlayerKVT::Refocus() {
    VirtualCameraControllerKVT::Ins()->SetCameraFollow(cameraTarget->Object(), false);
    VirtualCameraControllerKVT::Ins()->ResetBaseViewDistance();
}

void PlayerKVT::SetCrouch(bool crouch) {
    if (std::exchange(isCrouching, crouch) == crouch) return;
    controller->SetCrouch(crouch);
}

void PlayerKVT::ShowCrouch() {
    // Under a low roof, the body stays down until there is room to stand.
    if (std::exchange(looksCrouched, controller->IsCrouching()) == looksCrouched) return;
    graphic->Animator()->ChangeVehicle(looksCrouched ? VehicleType::Crouch : VehicleType::Foot);
}

void PlayerKVT::StartClimb() {
    PlayOneOf(soundConfigs->climbSounds);
    graphic->Animator()->Climb();
    graphic->SetAnimatorSpeed(1);
}

void PlayerKVT::Look(Ref<SceneObject> target) {
    rotator->SetTargetRotation(TransformExtensionKVT::GetCharacterLookRotation(Object(), target));
}

void PlayerKVT::Action(ActionType type, Ref<SceneObject> target, Callback<> callback, Callback<> finish) {
    if (!CanAction()) return;
    Look(target);
    AudioManager::Ins()->PlaySFX(soundConfigs->actionSounds);
    graphic->Animator()->Action(type, {}, std::move(callback), std::move(finish));
}

void PlayerKVT::TryAttack() {
    Log::Info("Attack");
    Physics::Overlap(Shape::Sphere(Position(), configs->AttackRange), configs->AttackLayer);
}

void PlayerKVT::OnDrawGizmos() { Gizmos::DrawWireSphere(Position(), configs->AttackRange, colors::Red); }

void PlayerEffectorKVT::Describe(Fields<PlayerEffectorKVT>& fields) {
    using Self = PlayerEffectorKVT;
    fields.Add("soundConfigs", &Self::soundConfigs).Add("player", &Self::player).Add("walkCaller", &Self::walkCaller);
    fields.Add("isStealing", &Self::isStealing);
}

void PlayerEffectorKVT::OnUpdate() {
    if (!player->controller->IsMoving()) return;
    if (!player->IsActivated || !player->IsAlive || !player->IsGrounded() || !player->CanAction())
        return walkCaller.ResetNextTime();
    if (walkCaller.Call()) PlayOneOf(soundConfigs->footSteps);
}
