#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/tween/Tween.h"
#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "foundation/core/StateMachineKVT.h"
#include "foundation/core/ValueTypes.h"
#include "game/Prelude.h"
#include "game/actors/IStealer.h"

namespace engine {
class AudioClip;
class Collider;
class Label;
}  // namespace engine

class CharacterGraphicKVT;
class NavmeshAgentControllerKVT;
class PlayerKVT;
class TutorialLineKVT;
class WorkerCollectorKVT;
class WorkerHouseKVT;

namespace KXBot {

class NameDatas : public Asset {
public:
    static void Describe(Fields<NameDatas>& fields) { fields.Add("Names", &NameDatas::Names); }

    std::vector<std::string> Names;
};

}  // namespace KXBot

/// A neighbour. It wanders, keeps its house locked and, when the world manager lets it, robs the player's house.
/// Its states are in `StealBot`.
class PlayerBotKVT : public RecyclableObjectKVT, public IStealer {
public:
    static void Describe(Fields<PlayerBotKVT>& fields);

    int GetInstanceID() const override { return InstanceId(); }
    bool CanAttack() const override { return !isKnockedOut; }
    bool IsStealing() const override;
    void KnockUp(Vec3 direction, float /*jumpForce*/, float moveSpeed) override { KnockBack(direction, moveSpeed); }
    Vec3 GetPosition() const override { return Position(); }

    void Init(Vec3 position);
    void SetHouse(Ref<WorkerHouseKVT> house) { House = house; }
    void SetName(std::string name);
    float AttackRange() const { return attackRange; }

    bool NeedLockBase() const;
    bool CanStealPlayer() const;
    /// Now and then, sends it home in a puff of smoke and in new clothes.
    void CheckResetPosition();
    /// Shows the player the way to this thief.
    void InitTutorial();
    void DestroyTutorial();

    /// Makes it drop what it carries, and throws it that far.
    void KnockBack(Vec3 direction, float distance);
    void BeAttacked(Ref<SceneObject> attacker, float force);
    void Attack(Ref<PlayerKVT> player);

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDrawGizmos() override;

    StateMachineKVT<PlayerBotKVT> stateMachine{this, 10};
    PairKVT<float> PatrolDelayTime;
    Ref<WorkerCollectorKVT> workerCollector;
    Ref<NavmeshAgentControllerKVT> AgentController;
    Ref<WorkerHouseKVT> House;
    std::string Name;
    bool CanSteal = false;  ///< The world manager has sent it out.
    bool isKnockedOut = false;
    bool isAttacking = false;
    bool InStealZone = false;
    bool wantsToBuy = false;

private:
    void RefreshOutfit();
    float CurrentSpeed() const;
    void ChoosePlayerToPunch();
    void Push(Vec3 push);

    bool HasStealAbility = true;
    bool HasLockBaseAbility = false;  ///< Set, it never locks its house.
    bool HasAttackAbility = false;
    LayerMask groundLayer;  ///< What stops a knock-back.
    float attackRange = 0;
    float TimeToLockBase = 0;  ///< It renews a lock that has less than this left...
    float FreezeTime = 0;      ///< ...unless the lock was broken less than this ago.
    RandomCooldownTimerKVT BuyTimer;
    float TimeToSteal = 0;  ///< Seconds it waits after the player's lock was broken.
    RandomCooldownTimerKVT resetPositionTimer;
    float BaseSpeed = 0;
    float StealSpeed = 0;        ///< Carrying a worker in a steal zone.
    float StealPlayerSpeed = 0;  ///< Carrying a worker out of a house.
    float RandomAttackRange = 0;
    RandomCooldownTimerKVT RandomAttackTimer;
    RandomCooldownTimerKVT DelayAttackTimer;
    float RandomAttackRate = 0;
    PairKVT<float> RandTimeChasePlayer;
    Ref<CharacterGraphicKVT> graphic;
    Ref<Label> nameText;
    Ref<RecyclableObjectKVT> smokePrefab;
    Ref<TutorialLineKVT> tutorialPrefab;
    Ref<AudioClip> punchSound;

    Ref<TutorialLineKVT> line;
    Tween pushTween;
    Ref<PlayerKVT> playerToPunch;
    double punchUntil = 0;
};
