#pragma once

#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "game/Prelude.h"

namespace engine {
class AudioClip;
}

class EffectSpawnerKVT;
class HardCurrencyBuyPoint;
class MoneyProducerKVT;
class PlayerKVT;
class TextButtonPointKVT;
class WatchAdsButtonKVT;
class WorkerDataKVT;
class WorkerHouseKVT;
class WorkerKVT;
class WorkerSlotSaverKVT;
class WorldSellButtonKVT;

/// A place in a house where one worker stands and earns. There it can be sold, merged or stolen.
/// While it merges, the slot gives its worker to nobody.
class WorkerSlotKVT : public Component {
public:
    static void Describe(Fields<WorkerSlotKVT>& fields);

    Ref<WorkerKVT> Worker() const { return worker; }
    bool HasWorker() const { return static_cast<bool>(worker); }
    bool Stealable() const { return HasWorker() && !IsMerging; }
    bool CanGetWorker() const { return !HasWorker() && !IsStealing && !IsLocked; }

    /// Puts a new worker object of that data here.
    void InitWorker(Ref<WorkerDataKVT> data);
    void SetWorker(Ref<WorkerKVT> placed);
    void RemoveWorker();
    /// Empties the slot without recycling its worker.
    Ref<WorkerKVT> PopWorker();
    /// Forgets the worker and its uncollected money, also in the store.
    void Clear();
    void SetOwner(bool isPlayer);
    void SetLock(bool locked);
    void OffAllButton();

    /// Works out the income and the prices.
    void SetLevel(int level);
    /// Slots work at level 0, whatever level is stored.
    void UpdateLevel() { SetLevel(0); }
    BigNumberKVT GetPriceByFormula(int level) const;
    void Upgrade();

    BigNumberKVT GetMoneyEarned() const;
    void ClearMoney();
    void SellWorker();

    /// Hands the worker to the player, who has paid for it.
    void StealWorker();
    /// Hands the worker out. Until `FinishSteal` the slot is kept for it, and the store still has it here.
    Ref<WorkerKVT> Steal();
    void FinishSteal(bool success);

    bool CanMerge() const;
    void UpdateMerge();
    void Merge();

    void OnCreate() override;

    static inline Event<> OnUpdateState;  ///< The worker of one of the player's slots has changed.

    Ref<SceneObject> movePoint;  ///< Where a bot walks to.
    Ref<MoneyProducerKVT> moneyProducer;
    Ref<WorkerSlotSaverKVT> saver;
    Ref<WorkerHouseKVT> House;
    bool OwnByPlayer = false;
    bool IsLocked = false;
    bool IsStealing = false;
    bool IsMerging = false;
    Ref<PlayerKVT> StealingPlayer;

private:
    void ChangeWorker(Ref<WorkerKVT> next);
    /// In ad tokens.
    int StealPrice() const;
    Routine IEMerge(Ref<WorkerDataKVT> data, Ref<WorkerDataKVT> upgradeData);

    Ref<SceneObject> characterSlot;
    Ref<WorldSellButtonKVT> sellButton;
    Ref<WatchAdsButtonKVT> stealButton;
    Ref<HardCurrencyBuyPoint> stealDiamondButton;
    Ref<TextButtonPointKVT> mergeButton;
    Ref<SceneObject> mergeGroup;
    Ref<SceneObject> mergingOffGroup;
    Ref<EffectSpawnerKVT> mergeSuccessEffect;
    Ref<EffectSpawnerKVT> mergeFailEffect;
    Ref<AudioClip> sellSound;
    std::vector<float> formularFactors;
    BigNumberKVT upgradePrice;
    BigNumberKVT sellPrice;
    Ref<WorkerKVT> worker;
};
