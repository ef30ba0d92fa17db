/*
 * Keeps hit points within bounds and announces each change through events. Damage flows from the
 * pickaxe's overlap test to an attackable, which forwards it to its health; the health bar never
 * polls for the points but redraws when the events arrive. Recovery runs from the health's own
 * update and revival from a delayed call, and both go through Heal, so listeners see them as
 * ordinary healing.
 */
#include "game/actors/HealthKVT.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/SingleAnimationKVT.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/Vibrator.h"
#include "game/economy/Equipment.h"

namespace {
const Register<HealthKVT, AttackableKVT, HealthBarKVT, PickaxeController> classes;
}

void HealthKVT::Describe(Fields<HealthKVT>& fields) {
    using Self = HealthKVT;
    fields.Add("maxHealth", &Self::maxHealth).Add("offTutorial", &Self::offTutorial);
    fields.Add("autoRevive", &Self::autoRevive).Add("timeRevive", &Self::timeRevive);
    fields.Add("autoRecover", &Self::autoRecover).Add("recoverPercent", &Self::recoverPercent);
    fields.Add("recoverDelay", &Self::recoverDelay).Add("healingParticle", &Self::healingParticle);
    fields.Add("animations", &Self::animations);
}

void HealthKVT::OnStart() {
    autoRecover = true;
    SetCurrentHP(maxHealth);
}

void HealthKVT::OnUpdate() {
    // The timer is asked last, so a dead health or one with recovery switched off does not poll
    // it.
    if (IsAlive() && autoRecover && recoverDelay.Call())
        Heal(static_cast<int>(recoverPercent * static_cast<float>(maxHealth)));
}

void HealthKVT::SetCurrentHP(int value) {
    // Taking the upper bound first means 0 wins even over a negative maximum. With 30 points left,
    // a hit of 50 asks for -20 and stores 0.
    currentHP = std::max(0, std::min(value, maxHealth));
    OnHPChanged.Raise(currentHP, maxHealth);
}

void HealthKVT::SetMaxHealth(int newMax, bool reset) {
    maxHealth = newMax;
    if (reset) SetCurrentHP(newMax);
    OnRevived.Raise();
}

void HealthKVT::TakeDamage(int amount) {
    LastTimeTakeDamage = Time::Now();
    // Each hit restarts the wait, so steady damage holds recovery off.
    recoverDelay.ResetNextTime();
    SetCurrentHP(currentHP - amount);
    // Raised before death on purpose: the bar shows itself on a hit and hides on death, so the
    // reverse order would leave it visible after a fatal hit.
    OnTakeDamage.Raise(amount);
    if (!IsAlive()) Die();
    for (const auto& animation : animations) animation->Play();
}

void HealthKVT::Heal(int amount) {
    if (IsMaxHealth()) return;
    if (healingParticle) healingParticle->Play();
    SetCurrentHP(currentHP + amount);
    OnHealing.Raise();
}

void HealthKVT::Die() {
    OnDeath.Raise();
    if (autoRevive) reviveTween = tween::DelayedCall(this, timeRevive, [this] { Revive(); });
}

void HealthKVT::Revive() {
    // Asking for the whole maximum fills the health from any level, as the sum is clamped: 30 +
    // 100 becomes 100.
    Heal(maxHealth);
    OnRevived.Raise();
}

void AttackableKVT::Describe(Fields<AttackableKVT>& fields) { fields.Add("health", &AttackableKVT::health); }

void AttackableKVT::TakeDamage(int damage) { health->TakeDamage(damage); }
bool AttackableKVT::IsAlive() const { return health->IsAlive(); }

void HealthBarKVT::Describe(Fields<HealthBarKVT>& fields) {
    using Self = HealthBarKVT;
    fields.Add("health", &Self::health).Add("fillImage", &Self::fillImage).Add("healthText", &Self::healthText);
    fields.Add("autoOff", &Self::autoOff).Add("timeOff", &Self::timeOff);
}

void HealthBarKVT::OnCreate() {
    health->OnHPChanged.Add(this, &HealthBarKVT::UpdateFill);
    health->OnDeath.Add(this, &HealthBarKVT::OnDead);
    health->OnTakeDamage.Add(this, &HealthBarKVT::OnTakeDamage);
    health->OnHealing.Add(this, &HealthBarKVT::OnHealing);
    health->OnRevived.Add(this, &HealthBarKVT::OnRevive);
    // Borrowed to set the first visibility: a bar with autoOff starts hidden and waits for a hit.
    OnRevive();
    UpdateFill(health->CurrentHP(), health->MaxHealth());
}

void HealthBarKVT::OnUpdate() {
    if (autoOff && Time::Now() > lastTimeInteract + timeOff && health->IsMaxHealth()) Object().SetActive(false);
}

void HealthBarKVT::UpdateFill(int current, int max) {
    // Percent reads the health itself, which works because the new points are stored before
    // OnHPChanged is raised.
    fillImage->SetFillAmount(health->Percent());
    healthText->SetText(fmt::format("{0} / {1}", current, max));
}

void HealthBarKVT::OnTakeDamage() {
    Object().SetActive(true);
    lastTimeInteract = Time::Now();
}

void PickaxeController::Describe(Fields<PickaxeController>& fields) {
    fields.Add("AttackRange", &PickaxeController::AttackRange).Add("AttackLayer", &PickaxeController::AttackLayer);
}

void PickaxeController::TryAttack() {
    if (!EquipingData) return;
    bool hasHit = false;
    for (const auto& collider : Physics::Overlap(Shape::Sphere(Position(), AttackRange), AttackLayer)) {
        const auto attackable = collider->GetComponent<AttackableKVT>();
        if (!attackable) continue;
        attackable->TakeDamage(EquipingData->Damage);
        hasHit = true;
    }
    // One buzz per swing, however many targets were hit.
    if (hasHit) Vibrator::SoftVibrate();
}
