#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/core/CooldownTimerKVT.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace NQExtension::inline Animation {
class SingleAnimationKVT;
}

class PickaxeData;

/// Hit points that recover a while after the last hit.
class HealthKVT : public Component {
public:
    static void Describe(Fields<HealthKVT>& fields);

    int CurrentHP() const { return currentHP; }
    void SetCurrentHP(int value);
    int MaxHealth() const { return maxHealth; }
    /// With `reset`, it is also full.
    void SetMaxHealth(int newMax, bool reset);
    float Percent() const { return maxHealth > 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHealth) : 0; }
    bool IsAlive() const { return currentHP > 0; }
    bool IsMaxHealth() const { return currentHP >= maxHealth; }

    /// A hit on a health that is already at 0 dies again.
    void TakeDamage(int amount);
    void Heal(int amount);
    void Die();
    void Revive();

    void OnStart() override;
    void OnUpdate() override;

    Event<int, int> OnHPChanged;  ///< The points left, and the most there can be.
    Event<int> OnTakeDamage;
    Event<> OnHealing;
    Event<> OnDeath;
    Event<> OnRevived;

    double LastTimeTakeDamage = 0;

private:
    int maxHealth = 1;
    bool offTutorial = false;
    bool autoRevive = false;
    float timeRevive = 0;  ///< Real seconds.
    bool autoRecover = true;
    float recoverPercent = 0;  ///< The share of the maximum that each recovery gives back.
    FixedCooldownTimerKVT recoverDelay;
    Ref<ParticleSystem> healingParticle;
    std::vector<Ref<SingleAnimationKVT>> animations;  ///< Played at every hit.
    int currentHP = 0;
    Tween reviveTween;
};

/// Beside a collider, lets the pickaxe reach a health.
class AttackableKVT : public Component {
public:
    static void Describe(Fields<AttackableKVT>& fields);

    void TakeDamage(int damage);
    bool IsAlive() const;

private:
    Ref<HealthKVT> health;
};

class HealthBarKVT : public Component {
public:
    static void Describe(Fields<HealthBarKVT>& fields);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void UpdateFill(int current, int max);
    void OnTakeDamage();
    void OnHealing() { lastTimeInteract = Time::Now(); }
    void OnDead() { Object().SetActive(false); }
    void OnRevive() { Object().SetActive(!autoOff); }

    Ref<HealthKVT> health;
    Ref<Image> fillImage;
    Ref<Label> healthText;
    bool autoOff = false;  ///< Shows only from a hit until the health has been full and left alone for `timeOff`.
    float timeOff = 0;
    double lastTimeInteract = 0;
};

/// Damages everything attackable around its object with the equipped pickaxe.
class PickaxeController : public Component {
public:
    static void Describe(Fields<PickaxeController>& fields);

    void TryAttack();
    void SetData(Ref<PickaxeData> data) { EquipingData = data; }

    float AttackRange = 1;
    LayerMask AttackLayer;
    Ref<PickaxeData> EquipingData;
};
