#include "game/actors/WorkerKeeperKVT.h"

#include <vector>

#include "engine/render/Gizmos.h"
#include "foundation/core/RandomExtensionKVT.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "game/actors/CharacterAnimatorKVT.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/actors/IStealer.h"
#include "game/actors/NavmeshAgentControllerKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppRemoteDatasKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/economy/Boosters.h"
#include "game/economy/Equipment.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/world/WorldManagerKVT.h"

namespace {
const Register<WorkerKeeperKVT> classes;
}

void WorkerKeeperKVT::Describe(Fields<WorkerKeeperKVT>& fields) {
    using Self = WorkerKeeperKVT;
    fields.Require<NavmeshAgentControllerKVT>();
    fields.Add("skin", &Self::skin).Add("graphic", &Self::graphic).Add("AttackRange", &Self::AttackRange);
    fields.Add("PatrolDelayTime", &Self::PatrolDelayTime).Add("MinTimeToSleep", &Self::MinTimeToSleep);
    fields.Add("WaitSleepTime", &Self::WaitSleepTime).Add("SleepTime", &Self::SleepTime);
    fields.Add("knockForce", &Self::knockForce).Add("knockSpeed", &Self::knockSpeed);
    fields.Add("PatrolZone", &Self::PatrolZone).Add("SleepZone", &Self::SleepZone);
    fields.Add("sleepEffect", &Self::sleepEffect);
}

void WorkerKeeperKVT::OnCreate() { AgentController = GetComponent<NavmeshAgentControllerKVT>(); }

void WorkerKeeperKVT::OnStart() {
    AgentController->Active(true);
    stateMachine.ChangeState<Keeper::PatrolStateKVT>();
    graphic->ChangeModel(skin);
}

void WorkerKeeperKVT::OnUpdate() {
    stateMachine.CurrentState().HandleLogic();
    stateMachine.CurrentState().FrameUpdate();
    graphic->Pose(isSleeping ? AnimationState::Sleeping : AnimationState::Locomotion, CarryType::None);
    graphic->SetMoveSpeed(AgentController->SpeedPercent());
    ChooseChaseTarget();
}

void WorkerKeeperKVT::ChooseChaseTarget() {
    const auto world = GameplayManagerKVT::Ins() ? GameplayManagerKVT::Ins()->RoomManager : nullptr;
    if (!world) return;
    const auto bots = world->StealingBots();
    std::vector<Ref<IStealer>> candidates(bots.begin(), bots.end());
    if (IsPlayerStealing()) candidates.emplace_back(Player());
    ChaseTarget = StealerExtension::GetNearest(candidates, Position());
}

bool WorkerKeeperKVT::CanChaseTarget() const { return ChaseTarget && ChaseTarget->CanAttack(); }

bool WorkerKeeperKVT::IsPlayerStealing() {
    return DataManagerKVT::Ins()->IsCompleteStealTutorial() && !Player()->IsKnockedOut && Player()->IsStealing();
}

void WorkerKeeperKVT::Attack(Ref<IStealer> target) {
    if (IsAttacking || graphic->Animator()->IsDoingAction) return;
    IsAttacking = true;
    Object().SetRotation(TransformExtensionKVT::GetCharacterLookRotation(Object(), target->GetPosition()));
    AgentController->StopMove();
    const bool threatensLoot =
        target->GetInstanceID() == Player()->GetInstanceID() && Player()->workerCollector->HasUnsecuredWorker();
    if (threatensLoot && AppRemoteDatasKVT::Ins()->ShowShieldPopup) BoosterManagerPMR::Ins()->ShowShield();
    const auto hit = [this, target] {
        target->KnockUp(Flat(target->GetPosition() - Position()), knockForce, knockSpeed);
    };
    graphic->Animator()->Action(ActionType::Attack, {}, {this, hit}, {this, [this] { IsAttacking = false; }});
}

void WorkerKeeperKVT::SetSleeping(bool sleeping) {
    isSleeping = sleeping;
    sleepEffect->SetActive(sleeping);
}

void WorkerKeeperKVT::ResetTimeSleep() { nextTimeSleep = Time::Now() + RandomExtensionKVT::Random(WaitSleepTime); }
void WorkerKeeperKVT::OnDrawGizmos() { Gizmos::DrawWireSphere(Position(), AttackRange, colors::Red); }

namespace Keeper {

void PatrolStateKVT::OnCreated() { changePositionTimer.SetConfig(Owner()->PatrolDelayTime); }
void PatrolStateKVT::Enter() { WalkOn(); }
void PatrolStateKVT::WalkOn() { Owner()->AgentController->SetDestination(Owner()->PatrolZone->RandPosition()); }

void PatrolStateKVT::HandleLogic() {
    if (Owner()->CanChaseTarget()) return stateMachine->ChangeState<ChaseStateKVT>();
    if (changePositionTimer.Call()) WalkOn();
}

void ChaseStateKVT::HandleLogic() {
    WorkerKeeperKVT& keeper = *Owner();
    if (!keeper.CanChaseTarget()) return stateMachine->ChangeState<PatrolStateKVT>();
    const Vec3 prey = keeper.ChaseTarget->GetPosition();
    keeper.AgentController->SetDestination(prey);
    if (Vector3ExtensionKVT::IsInRange(keeper.Position(), prey, keeper.AttackRange)) keeper.Attack(keeper.ChaseTarget);
}

void SleepStateKVT::Enter() {
    WorkerKeeperKVT& keeper = *Owner();
    sleepPoint = keeper.SleepZone->RandPosition();
    keeper.AgentController->SetDestination(sleepPoint);
    keeper.SetSleeping(true);
    timeToWakeUp = Time::Now() + RandomExtensionKVT::Random(keeper.SleepTime);
    keeper.AgentController->StopMove();
}

void SleepStateKVT::HandleLogic() {
    if (Owner()->LastTimeWakeUp + 1 > Time::Now() || Time::Now() >= timeToWakeUp)
        stateMachine->ChangeState<PatrolStateKVT>();
}

void SleepStateKVT::Exit() {
    Owner()->SetSleeping(false);
    Owner()->ResetTimeSleep();
}

}  // namespace Keeper
