#pragma once

#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/StateMachineKVT.h"
#include "foundation/core/ValueTypes.h"
#include "game/Prelude.h"
#include "game/actors/BotStates.h"

class CharacterGraphicKVT;
class IStealer;
class NavmeshAgentControllerKVT;
class SkinDataKVT;
class SquareZoneKVT;

/// Guards the steal zone: patrols its rectangle, and chases and hits the nearest stealer. Its states are in `Keeper`.
class WorkerKeeperKVT : public Component {
public:
    static void Describe(Fields<WorkerKeeperKVT>& fields);

    Ref<SkinDataKVT> Skin() const { return skin; }
    void WakeUp() { LastTimeWakeUp = Time::Now(); }
    bool CanChaseTarget() const;
    /// A player who has never brought a worker home is left alone.
    static bool IsPlayerStealing();
    /// Unless it is in the middle of one.
    void Attack(Ref<IStealer> target);
    void SetSleeping(bool sleeping);
    void ResetTimeSleep();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrawGizmos() override;

    float AttackRange = 2;
    PairKVT<float> PatrolDelayTime;
    PairKVT<float> MinTimeToSleep;
    PairKVT<float> WaitSleepTime;
    PairKVT<float> SleepTime;
    Ref<SquareZoneKVT> PatrolZone;
    Ref<SquareZoneKVT> SleepZone;

    StateMachineKVT<WorkerKeeperKVT> stateMachine{this, 10};
    Ref<NavmeshAgentControllerKVT> AgentController;
    Ref<IStealer> ChaseTarget;
    bool IsAttacking = false;
    double LastTimeWakeUp = 0;

private:
    void ChooseChaseTarget();

    Ref<SkinDataKVT> skin;
    Ref<CharacterGraphicKVT> graphic;
    float knockForce = 0;
    float knockSpeed = 0;
    Ref<SceneObject> sleepEffect;
    bool isSleeping = false;
    double nextTimeSleep = 0;
};

namespace Keeper {

using State = BaseStateKVT<WorkerKeeperKVT>;

class PatrolStateKVT : public State {
    void OnCreated() override;
    void Enter() override;
    void HandleLogic() override;
    void WalkOn();

    RandomCooldownTimerKVT changePositionTimer;
};

class ChaseStateKVT : public State {
    void HandleLogic() override;
};

/// Sleeps on the spot until its time is up or it is woken.
class SleepStateKVT : public State {
    void Enter() override;
    void HandleLogic() override;
    void Exit() override;

    double timeToWakeUp = 0;
    Vec3 sleepPoint{0};
};

}  // namespace Keeper
