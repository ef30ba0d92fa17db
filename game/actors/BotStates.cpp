/*
 * Decides what a bot does next, one small state at a time. Patrolling leads to renewing the lock
 * or to stealing; a stolen or bought worker is carried home by way of the owner's workerCollector,
 * and then idling leads back to patrol. A house without a free slot sends the thief to sell first.
 * Each HandleLogic looks at the bot afresh and either changes state, and then returns, or takes
 * one more step towards its goal.
 */
#include "game/actors/BotStates.h"

#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "game/actors/NavmeshAgentControllerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerGenerator.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldManagerKVT.h"

namespace StealBot {
namespace {

/// Heads for the point, and tells whether the bot has come that near.
bool Approach(const PlayerBotKVT& bot, const SceneObject& point, float distance) {
    // The destination is set at each call, so a point that moves is followed. A bot that is
    // knocked out never counts as arrived, even if it lies on the spot, so it cannot lock, steal,
    // sell or buy.
    bot.AgentController->SetDestination(point.Position());
    return !bot.isKnockedOut && bot.AgentController->IsReachDestination(distance);
}

}  // namespace

void PatrolStateKVT::OnCreated() { changePositionTimer.SetConfig(Owner()->PatrolDelayTime); }

void PatrolStateKVT::HandleLogic() {
    PlayerBotKVT& bot = *Owner();
    if (bot.isKnockedOut) return;
    // The lock comes before theft: a bot that could do both goes home first.
    if (bot.NeedLockBase()) return stateMachine->ChangeState<LockBaseStateKVT>();
    if (bot.CanStealPlayer()) return stateMachine->ChangeState<StealStateKVT>();
    bot.CheckResetPosition();
    if (changePositionTimer.Call()) bot.AgentController->RandomMove();
}

void LockBaseStateKVT::HandleLogic() {
    PlayerBotKVT& bot = *Owner();
    if (!bot.NeedLockBase()) return stateMachine->ChangeState<PatrolStateKVT>();
    bot.CheckResetPosition();
    HouseLockerKVT& lock = *bot.House->locker;
    // The bot stands by until the lock has nearly run out. At 0.6 left it waits, and at 0.4 it
    // locks again with 120.
    if (Approach(bot, *lock.movePoint, 3) && lock.timeLock < 0.5f) lock.Lock(120);
}

Ref<WorkerHouseKVT> StealStateKVT::StealingHouse() { return PlayerHouse(); }

void StealStateKVT::HandleLogic() {
    const PlayerBotKVT& bot = *Owner();
    if (bot.NeedLockBase()) return stateMachine->ChangeState<LockBaseStateKVT>();
    if (!bot.House->HasAvailableSlot()) return stateMachine->ChangeState<SellStateKVT>();
    // The slot is kept while it can be stolen from, so the bot does not turn to another target
    // every frame. Once it no longer can, another is drawn at random.
    if (!stealingSlot || !stealingSlot->Stealable())
        stealingSlot = ListExtensionKVT::RandomElement(StealingHouse()->GetStealableSlots());
    // Comes after the draw, so that a house with nothing left to steal also ends the attempt.
    if (!bot.CanStealPlayer() || !stealingSlot) return stateMachine->ChangeState<PatrolStateKVT>();
    if (Approach(bot, *stealingSlot->movePoint, 3)) TakeWorker();
}

void StealStateKVT::TakeWorker() {
    const Ref<WorkerKVT> worker = stealingSlot->Steal();
    // The slot may give no worker. The state then stays as it is and tries again at the next call.
    if (!worker) return;
    Notify(Owner()->Name + " is stealing your " + worker->Data->Name);
    Owner()->workerCollector->Collect(worker);
    stateMachine->ChangeState<BringBackStateKVT>();
    Owner()->InitTutorial();
}

void BringBackStateKVT::HandleLogic() {
    PlayerBotKVT& bot = *Owner();
    // The worker can be lost on the way, and then there is nothing to bring home.
    if (!bot.workerCollector->CollectedWorker) return stateMachine->ChangeState<IdleStateKVT>();
    if (!Approach(bot, *bot.House->StealPoint, 1)) return;
    // BuyStateKVT leads here too and, unlike TakeWorker, does not call InitTutorial, so this also
    // runs for a trip that began without one.
    bot.DestroyTutorial();
    bot.House->Steal(*bot.workerCollector, false, "bot");
    bot.CanSteal = false;
}

// The slot is drawn once per visit, so the bot keeps to one target while it walks.
void SellStateKVT::Enter() { sellSlot = ListExtensionKVT::RandomElement(Owner()->House->GetUsingSlots()); }

void SellStateKVT::HandleLogic() {
    if (!sellSlot) return stateMachine->ChangeState<PatrolStateKVT>();
    // The member is emptied before the worker is removed. The next call finds no slot and goes
    // back to patrol, so one visit sells one worker.
    if (Approach(*Owner(), *sellSlot->movePoint, 2)) std::exchange(sellSlot, {})->RemoveWorker();
}

void IdleStateKVT::HandleLogic() {
    if (!Owner()->isKnockedOut) stateMachine->ChangeState<PatrolStateKVT>();
}

void BuyStateKVT::Enter() {
    // The wish is used up on entering, whether or not the purchase succeeds.
    Owner()->wantsToBuy = false;
    buyingWorker = TransformExtensionKVT::Nearest(WorkerGenerator::Ins()->spawnedWorker, Owner()->Position());
}

void BuyStateKVT::HandleLogic() {
    // The drop was chosen on entering, and since then another may have taken it or it may have
    // gone back to the pool. A pooled object still exists, so the null check alone would not
    // notice.
    if (!buyingWorker || buyingWorker->BeCollected || buyingWorker->IsInPool())
        return stateMachine->ChangeState<IdleStateKVT>();
    if (!Approach(*Owner(), buyingWorker->Object(), 3)) return;
    GameplayManagerKVT::Ins()->RoomManager->CheckWakeKeeper(buyingWorker->Position(), buyingWorker->Data->WakeRange);
    Owner()->workerCollector->Collect(buyingWorker);
    stateMachine->ChangeState<BringBackStateKVT>();
}

void AttackStateKVT::HandleLogic() { stateMachine->ChangeState<IdleStateKVT>(); }

}  // namespace StealBot
