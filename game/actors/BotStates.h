#pragma once

#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/StateMachineKVT.h"
#include "game/Prelude.h"
#include "game/actors/PlayerBotKVT.h"

class WorkerHouseKVT;
class WorkerKVT;
class WorkerSlotKVT;

/// What a bot can be doing. The bot runs `HandleLogic` of its state every frame.
namespace StealBot {

using State = BaseStateKVT<PlayerBotKVT>;

/// Wanders about the square until its lock needs renewing or it may steal.
class PatrolStateKVT : public State {
    void OnCreated() override;
    void HandleLogic() override;

    RandomCooldownTimerKVT changePositionTimer;
};

/// Waits at its lock, and renews it as it runs out.
class LockBaseStateKVT : public State {
    void HandleLogic() override;
};

/// Walks to a slot of the player's house and takes its worker.
class StealStateKVT : public State {
    static Ref<WorkerHouseKVT> StealingHouse();
    void HandleLogic() override;
    void TakeWorker();

    Ref<WorkerSlotKVT> stealingSlot;
};

/// Carries the worker home.
class BringBackStateKVT : public State {
    void HandleLogic() override;
};

/// Makes room in its full house.
class SellStateKVT : public State {
    void Enter() override;
    void HandleLogic() override;

    Ref<WorkerSlotKVT> sellSlot;
};

/// Waits until it is on its feet.
class IdleStateKVT : public State {
    void HandleLogic() override;
};

/// Walks to the nearest drop and picks it up.
class BuyStateKVT : public State {
    void Enter() override;
    void HandleLogic() override;

    Ref<WorkerKVT> buyingWorker;
};

class AttackStateKVT : public State {
    void HandleLogic() override;
};

}  // namespace StealBot
