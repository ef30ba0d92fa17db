#pragma once

#include <vector>

#include "controller/CharacterContacts.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/CooldownTimerKVT.h"
#include "game/Prelude.h"

namespace engine {
class AudioClip;
class CapsuleMover;
class Label;
class ParticleSystem;
}  // namespace engine

namespace NQExtension::inline Animation {
class SingleAnimationKVT;
}

class TextButtonPointKVT;
class WorkerHouseKVT;
class WorldButtonKVT;

/// Adds a worker's income to a heap once a second. The player collects the heap by stepping onto it.
class MoneyProducerKVT : public Component, public ICharacterEnterTriggerKVT {
public:
    static void Describe(Fields<MoneyProducerKVT>& fields);

    BigNumberKVT CurrentValue() const { return currentValue; }
    void SetCurrentValue(BigNumberKVT value);
    /// The same, without telling `OnUpdateMoney`.
    void Init(BigNumberKVT money);
    void Clear() { SetCurrentValue(BigNumberKVT::Zero()); }
    void SetIncome(BigNumberKVT income) { generateValue = income; }
    void Activate(bool on);
    /// Pays a heap of more than 0.5 into the wallet.
    void Collect();

    void OnUpdate() override;
    void OnCharacterEnter(CapsuleMover& character) override;

    static inline Event<> OnCollect;  ///< Before the payment.
    Callback<BigNumberKVT> OnUpdateMoney;
    Event<Ref<MoneyProducerKVT>> OnCollected;

    bool IsCollectable = false;
    bool IsActivated = false;

private:
    BigNumberKVT generateValue;
    Ref<Label> moneyText;
    Ref<ParticleSystem> collectParticle;
    std::vector<Ref<AudioClip>> collectSounds;
    Ref<SingleAnimationKVT> collectAnimation;
    FixedCooldownTimerKVT timer{1};
    BigNumberKVT currentValue;
};

/// Shows what a whole house has to collect, and pays a multiple of it for an ad.
class CollectAllGroupKVT : public Component {
public:
    static void Describe(Fields<CollectAllGroupKVT>& fields);

    void CollectAll();
    void OnStart() override;
    void OnUpdate() override;

private:
    void ClickGetMore();

    Ref<Label> totalMoneyText;
    int multiplier = 1;
    Ref<WorkerHouseKVT> house;
    Ref<TextButtonPointKVT> button;
};

/// The sell pad, which turns the carried worker into money.
class SellWorkerButtonKVT : public Component {
public:
    static void Describe(Fields<SellWorkerButtonKVT>& fields);

    void ClickSell();
    void OnStart() override;

private:
    Ref<WorldButtonKVT> button;
    Ref<ParticleSystem> sellParticle;
};
