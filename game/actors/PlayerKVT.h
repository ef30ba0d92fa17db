#pragma once

#include "foundation/core/CooldownTimerKVT.h"
#include "game/Prelude.h"
#include "game/actors/CharacterAnimatorKVT.h"
#include "game/actors/IStealer.h"

namespace SimpleCharacter {
class CharacterControllerTriggerKVT;
class CharacterJumpKVT;
class CharacterMove3DKVT;
class CharacterMoveForceKVT;
class CharacterRotatorKVT;
class LadderCheckKVT;
class SimpleCharacterControllerKVT;
class TPSCameraTargetKVT;
}  // namespace SimpleCharacter

namespace engine {
class Camera;
struct CastHit;
class InputAction;
}  // namespace engine

class CharacterGraphicKVT;
class CharacterModelKVT;
class PickaxeController;
class PickaxeData;
class PlayerConfigKVT;
class PlayerSoundConfigKVT;
class SkinDataKVT;
class WorkerCollectorKVT;
class WorkerDataKVT;
class WorkerKVT;

/// The player's character. It steers the controller on its object, swings the pickaxe and carries one worker.
/// A keeper's hit throws it through the air, and it lies stunned for a moment where it lands.
class PlayerKVT : public Component, public IStealer {
public:
    static void Describe(Fields<PlayerKVT>& fields);

    int GetInstanceID() const override { return InstanceId(); }
    bool CanAttack() const override { return !IsKnockedOut && !IsInvincible(); }
    bool IsStealing() const override;
    void KnockUp(Vec3 direction, float jumpForce, float moveSpeed) override;
    Vec3 GetPosition() const override { return Position(); }

    bool IsInStealZone() const { return stealZoneCount > 0; }
    bool IsInvincible() const { return IsUsingShield || IsInvisible; }
    bool CanAction() const;
    bool IsGrounded() const;
    bool IsFlying() const { return false; }
    float BaseSpeed() const;
    FixedCooldownTimerKVT& AttackTimer() { return IsSpeedUp ? fastAttackTimer : attackTimer; }
    AttackType GetAttackType() const { return AttackType::KnockUp; }
    int GetDamage() const { return 10; }

    /// Steps onto a free worker and picks it up.
    void Steal(Ref<WorkerKVT> worker);
    /// Carries a new, secured worker in place of what it carries.
    void Collect(Ref<WorkerDataKVT> data);
    /// Whether it carries nothing, and so may be handed a worker. If not, a toast tells the player why nothing comes.
    bool CheckHandsFree() const;
    void EnterStealZone() { ++stealZoneCount; }
    /// Secures the carried worker.
    void ExitStealZone();
    void KnockOut(Vec3 direction, float jumpForce, float moveSpeed);

    void ToggleShield(bool on);
    void SetSpeedUp(bool on);
    void UpdateAnimatorSpeed();
    void EquipPickaxe(Ref<PickaxeData> data);
    void ChangeSkin(Ref<SkinDataKVT> skin);
    /// Teleports it, facing the way of the point, with the camera behind it.
    void SetPosition(Ref<SceneObject> point);
    /// Has the camera follow it at the distance of the player's setting.
    void Refocus();

    void SetCrouch(bool crouch);
    void ToggleCrouch() { SetCrouch(!isCrouching); }
    void StartClimb();
    void Look(Ref<SceneObject> target);
    void Action(ActionType type, Ref<SceneObject> target, Callback<> callback, Callback<> finish);
    void TryAttack();
    void Push(Ref<SceneObject> /*target*/) {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrawGizmos() override;

    static inline Event<> OnMove;  ///< In every frame in which it moves.

    Ref<CharacterGraphicKVT> graphic;
    Ref<SimpleCharacterControllerKVT> controller;
    Ref<WorkerCollectorKVT> workerCollector;
    Ref<PickaxeController> pickaxe;
    bool IsSpeedUp = false;
    bool IsActivated = false;  ///< Play has begun.
    bool IsAlive = false;
    bool IsUsingShield = false;
    bool IsInvisible = false;
    bool IsStunning = false;
    bool IsKnockedOut = false;  ///< In the air after a hit.

private:
    Routine IEWaitLoadData();
    void OnChangeModel(Ref<CharacterModelKVT> model);
    void EnterGround(const CastHit& hit, float minFallVelocity);
    void Jump();
    void SpinAttack();

    bool IsHelpless() const { return IsKnockedOut || IsStunning; }
    AnimationState CurrentAnimation() const;
    void TurnBody();
    float WalkingSpeed() const;
    void ReadInput();
    void ShowCrouch();
    void PressNearestButton();

    Ref<PlayerConfigKVT> configs;
    Ref<PlayerSoundConfigKVT> soundConfigs;
    Ref<Camera> _mcamera;
    Ref<SceneObject> shield;
    Ref<CharacterRotatorKVT> rotator;
    Ref<CharacterControllerTriggerKVT> triggerManager;
    FixedCooldownTimerKVT attackTimer;
    FixedCooldownTimerKVT fastAttackTimer;
    FixedCooldownTimerKVT strengthNotiTimer;
    Ref<CharacterJumpKVT> jumpAbility;
    Ref<CharacterMoveForceKVT> moveForceAbility;
    Ref<LadderCheckKVT> ladderCheck;
    Ref<CharacterMove3DKVT> move3DAbility;
    Ref<TPSCameraTargetKVT> cameraTarget;
    int stealZoneCount = 0;
    bool isCrouching = false;  ///< As asked.
    bool looksCrouched = false;
    Ref<InputAction> attackAction;
    Ref<InputAction> dropAction;
};

/// The player's footsteps.
class PlayerEffectorKVT : public Component {
public:
    static void Describe(Fields<PlayerEffectorKVT>& fields);
    void OnUpdate() override;

private:
    Ref<PlayerSoundConfigKVT> soundConfigs;
    Ref<PlayerKVT> player;
    FixedCooldownTimerKVT walkCaller;
    bool isStealing = false;
};
