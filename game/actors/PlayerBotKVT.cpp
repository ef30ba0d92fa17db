/*
 * Drives a bot that wanders, steals, punches and can be knocked down. Each frame its current state
 * acts first, then the pose, speed and punch target are worked out from the flags and the carried
 * worker. Trigger zones decide when a theft is under way and when it has succeeded. A knock-back
 * takes movement away from the navigation agent, hands it to a tween, and gives it back after a
 * stun.
 */
#include "game/actors/PlayerBotKVT.h"

#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Gizmos.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/NavmeshExtensionKVT.h"
#include "foundation/core/RandomExtensionKVT.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "game/actors/BotStates.h"
#include "game/actors/CharacterAnimatorKVT.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/actors/NavmeshAgentControllerKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayUtilitiesKVT.h"
#include "game/economy/Equipment.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/StealTriggers.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/ui/GuideLines.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerKVT.h"

namespace {

const Register<PlayerBotKVT, KXBot::NameDatas> classes;

// Counted from the landing, not from the blow.
constexpr float StunSeconds = 1.5f;
constexpr float PushSpeed = 25;

}  // namespace

void PlayerBotKVT::Describe(Fields<PlayerBotKVT>& fields) {
    using Self = PlayerBotKVT;
    fields.Include<RecyclableObjectKVT>().Require<NavmeshAgentControllerKVT>();
    fields.Add("HasStealAbility", &Self::HasStealAbility).Add("HasLockBaseAbility", &Self::HasLockBaseAbility);
    fields.Add("HasAttackAbility", &Self::HasAttackAbility).Add("groundLayer", &Self::groundLayer);
    fields.Add("attackRange", &Self::attackRange).Add("TimeToLockBase", &Self::TimeToLockBase);
    fields.Add("FreezeTime", &Self::FreezeTime).Add("BuyTimer", &Self::BuyTimer);
    fields.Add("TimeToSteal", &Self::TimeToSteal).Add("resetPositionTimer", &Self::resetPositionTimer);
    fields.Add("BaseSpeed", &Self::BaseSpeed).Add("StealSpeed", &Self::StealSpeed);
    fields.Add("StealPlayerSpeed", &Self::StealPlayerSpeed).Add("RandomAttackRange", &Self::RandomAttackRange);
    fields.Add("RandomAttackTimer", &Self::RandomAttackTimer).Add("DelayAttackTimer", &Self::DelayAttackTimer);
    fields.Add("RandomAttackRate", &Self::RandomAttackRate).Add("RandTimeChasePlayer", &Self::RandTimeChasePlayer);
    fields.Add("PatrolDelayTime", &Self::PatrolDelayTime).Add("graphic", &Self::graphic);
    fields.Add("workerCollector", &Self::workerCollector).Add("nameText", &Self::nameText);
    fields.Add("smokePrefab", &Self::smokePrefab).Add("tutorialPrefab", &Self::tutorialPrefab);
    fields.Add("punchSound", &Self::punchSound);
}

void PlayerBotKVT::OnCreate() {
    AgentController = GetComponent<NavmeshAgentControllerKVT>();
    // Each model has its own carrying slot, so the collector must follow every change. Subscribing
    // here lets it catch the first model too, which Init picks through RefreshOutfit.
    graphic->OnChangeModel.Add(this,
                               [this](Ref<CharacterModelKVT> model) { workerCollector->SetNewSlot(model->StealSlot); });
    BuyTimer.ResetNextTime();
}

void PlayerBotKVT::Init(Vec3 position) {
    resetPositionTimer.ResetNextTime();
    // Must come before SetPosition, which the controller ignores while it is off.
    AgentController->Active(true);
    AgentController->SetPosition(position);
    stateMachine.ChangeState<StealBot::PatrolStateKVT>();
    RefreshOutfit();
}

void PlayerBotKVT::SetName(std::string name) {
    Name = std::move(name);
    nameText->SetText(Name);
}

void PlayerBotKVT::OnUpdate() {
    stateMachine.CurrentState().HandleLogic();
    stateMachine.CurrentState().FrameUpdate();

    graphic->Pose(isKnockedOut ? AnimationState::Dead : AnimationState::Locomotion,
                  workerCollector->CollectedWorker ? CarryType::HeadCarry : CarryType::None);
    graphic->SetMoveSpeed(AgentController->SpeedPercent());

    // Set again every frame because picking up, dropping or crossing a zone edge changes the
    // result.
    AgentController->SetSpeed(CurrentSpeed());
    if (BuyTimer.Call()) wantsToBuy = true;
    ChoosePlayerToPunch();
}

float PlayerBotKVT::CurrentSpeed() const {
    const auto carried = workerCollector->CollectedWorker;
    // Tested first, so a carried worker that still has a slot sets the pace even inside a steal
    // zone.
    if (carried && carried->CurrentSlot) return StealPlayerSpeed;
    return carried && InStealZone ? StealSpeed : BaseSpeed;
}

void PlayerBotKVT::ChoosePlayerToPunch() {
    // The chase ends by time alone; the player getting out of range does not end it.
    if (Time::Now() > punchUntil) playerToPunch = {};
    if (!HasAttackAbility || playerToPunch ||
        !Vector3ExtensionKVT::IsInRange(Position(), Player()->Position(), RandomAttackRange))
        return;
    // The chance is rolled only when the timer fires, not each frame, so RandomAttackRate does not
    // depend on the frame rate.
    if (!RandomAttackTimer.Call() || !RandomExtensionKVT::Bool(RandomAttackRate)) return;
    playerToPunch = Player();
    punchUntil = Time::Now() + RandomExtensionKVT::Random(RandTimeChasePlayer);
}

bool PlayerBotKVT::IsStealing() const { return InStealZone && workerCollector->HasUnsecuredWorker(); }

bool PlayerBotKVT::NeedLockBase() const {
    const HouseLockerKVT& lock = *House->locker;
    // With an unlock at 100, a FreezeTime of 10 and a TimeToLockBase of 5, a lock with 3 left is
    // renewed at 112 but not at 105.
    return !HasLockBaseAbility && Time::Now() >= lock.lastUnlockTime + FreezeTime && lock.timeLock < TimeToLockBase;
}

bool PlayerBotKVT::CanStealPlayer() const {
    if (!HasStealAbility || !CanSteal) return false;
    const HouseLockerKVT& lock = *PlayerHouse()->locker;
    // Needs an open lock, the waiting time served and something to take. After an unlock at 50
    // with a TimeToSteal of 20, the house is fair game from 70 on.
    return !lock.IsLocked() && Time::Now() >= lock.lastUnlockTime + TimeToSteal && PlayerHouse()->HasWorker();
}

void PlayerBotKVT::CheckResetPosition() {
    if (!resetPositionTimer.Call()) return;
    // The smoke is spawned before the move, so it marks the place the bot vanishes from.
    Spawn(smokePrefab, Position());
    AgentController->SetPosition(House->StartPoint->Position());
    RefreshOutfit();
}

void PlayerBotKVT::RefreshOutfit() {
    const DataManagerKVT& hub = *DataManagerKVT::Ins();
    graphic->ChangeModel(ListExtensionKVT::RandomElement(hub.ShopSkins->Datas));
    graphic->Hold(ListExtensionKVT::RandomElement(hub.Pickaxes->Datas)->HoldablePrefab);
}

void PlayerBotKVT::InitTutorial() {
    // Removes an earlier line first, so that a bot has at most one.
    DestroyTutorial();
    line = TutorialLineKVT::Lead(tutorialPrefab, Object(), Object());
}

void PlayerBotKVT::DestroyTutorial() {
    // The member is emptied before the line is recycled, so a second call finds nothing and cannot
    // recycle it twice.
    if (const auto shown = std::exchange(line, {})) shown->Recycle();
}

void PlayerBotKVT::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<StealZoneKVT>()) InStealZone = true;
}

void PlayerBotKVT::OnTriggerExit(Collider& other) {
    if (!other.GetComponent<StealZoneKVT>()) return;
    InStealZone = false;
    // Leaving the zone with an unsecured worker is what completes the theft.
    if (workerCollector->HasUnsecuredWorker()) workerCollector->CollectedWorker->StealSuccess();
}

void PlayerBotKVT::KnockBack(Vec3 direction, float distance) {
    // A bot that is already down takes no further push, so throws do not stack.
    if (isKnockedOut) return;
    DestroyTutorial();
    // The bot loses its leave to steal and CanStealPlayer refuses until the flag is set again.
    CanSteal = false;
    AudioManager::TryPlaySFX(punchSound);
    workerCollector->TryDrop();
    isKnockedOut = true;
    // A punch cut short must not leave this set, or Attack would refuse from then on.
    isAttacking = false;
    DelayAttackTimer.ResetNextTime();
    Push(Normalized(direction) * distance);
}

void PlayerBotKVT::Push(Vec3 push) {
    pushTween.Kill();
    graphic->Animator()->CancelAction();
    // Has to precede Active(false), since the controller drops commands once it is off.
    AgentController->StopMove();
    const NavAgent& agent = AgentController->Agent();
    const Vec3 reach =
        GameplayUtilitiesKVT::GetSafePushPosition(Position(), push, agent.radius, agent.height, groundLayer);
    const Vec3 sampled = NavmeshExtensionKVT::SamplePosition(reach, 10);
    // Prefers a landing point on the navigation mesh, and falls back to the point the push reached
    // if none is found.
    const Vec3 end = NavmeshExtensionKVT::IsSampled(sampled) ? sampled : reach;

    // While enabled, the agent would compete with the tween for the object's position.
    AgentController->Active(false);
    const float length = glm::distance(Position(), end);
    // A throw of 10 rises 2 and lasts 0.4 seconds; with the stun, the bot is up again after about
    // 1.9.
    pushTween =
        tween::Jump(this, Object(), end, length / 5, length / PushSpeed).SetEase(Ease::Linear).OnComplete([this] {
            tween::DelayedCall(this, StunSeconds, [this] {
                AgentController->Active(true);
                isKnockedOut = false;
            });
        });
}

void PlayerBotKVT::BeAttacked(Ref<SceneObject> attacker, float force) {
    KnockBack(GameplayUtilitiesKVT::GetPushVector(Object(), attacker), force);
}

void PlayerBotKVT::Attack(Ref<PlayerKVT> player) {
    constexpr float JumpForce = 8.25;
    constexpr float KnockSpeed = 10;
    // Refuses while a punch or any other action is playing, so a caller may ask every frame.
    if (isAttacking || graphic->Animator()->IsDoingAction) return;
    isAttacking = true;
    TransformExtensionKVT::CharacterLook(Object(), player->Object());
    AgentController->StopMove();
    const auto hit = [this, player] {
        // The direction is worked out when the blow lands, not when the swing starts, because the
        // player may have moved in between. The one being pushed is passed first, as in
        // BeAttacked.
        player->KnockOut(GameplayUtilitiesKVT::GetPushVector(player->Object(), Object()), JumpForce, KnockSpeed);
    };
    graphic->Animator()->Action(ActionType::Attack, {}, {this, hit}, {this, [this] { isAttacking = false; }});
}

void PlayerBotKVT::OnDrawGizmos() {
    Gizmos::DrawWireSphere(Position(), attackRange, colors::Red);
    Gizmos::DrawWireSphere(Position(), RandomAttackRange, colors::Yellow);
}
