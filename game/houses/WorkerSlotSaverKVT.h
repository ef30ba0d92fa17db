#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "foundation/core/BigNumberKVT.h"
#include "game/Prelude.h"

class EffectSpawnerKVT;
class MoneyProducerKVT;
class WorkerKVT;
class WorkerSlotKVT;
class WorldButtonKVT;

/// Keeps one slot of the player's house in the store. Its keys name no house: the player gets another at each start,
/// so every house gives its savers the same IDs.
class WorkerSlotSaverKVT : public Component {
public:
    static void Describe(Fields<WorkerSlotSaverKVT>& fields);

    std::string worker_id_key() const { return KeyOf("slot_worker_id_"); }
    std::string worker_money_key() const { return KeyOf("slot_worker_money_"); }
    std::string slot_locked_key() const { return KeyOf("slot_locked_"); }
    std::string saveTimeKey() const { return KeyOf("enter_slot_time_"); }
    std::string levelKey() const { return KeyOf("slot_level_"); }

    /// Empty for no worker.
    std::string WorkerID() const;
    void SetWorkerID(std::string_view id);
    BigNumberKVT Money() const;
    void SetMoney(BigNumberKVT value);
    bool IsLocked() const;
    void SetIsLocked(bool value);
    /// When the worker was delivered.
    DateTime SaveTime() const;
    void SetSaveTime(DateTime value);
    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    /// What is left of that many seconds from the delivery.
    float GetTimeWait(float totalTime) const;

    /// Makes the slot the player's, with its stored lock, worker and money.
    void LoadPlayerData();
    void InitBot();
    void SetWorker(const WorkerKVT& worker);
    void RemoveWorker();
    /// For good.
    void Unlock();

    void OnStart() override;

    std::string ID;
    Ref<SceneObject> viewPoint;  ///< From where the camera shows the slot as it opens.
    Callback<> OnUnlocked;

private:
    std::string KeyOf(std::string_view prefix) const { return fmt::format("{}{}_{}", prefix, worldId, ID); }
    void SetPlayer(bool isPlayer);
    void SetLock(bool isLocked);
    void ClickUnlock();
    void OnUpdateMoney(BigNumberKVT amount) { SetMoney(amount); }

    bool defaultLock = false;
    BigNumberKVT UnlockPrice;
    Ref<WorkerSlotKVT> slot;
    Ref<MoneyProducerKVT> producer;
    Ref<SceneObject> lockGroup;
    Ref<WorldButtonKVT> unlockButton;
    Ref<EffectSpawnerKVT> unlockParticle;
    std::string worldId;  ///< Empty in a bot's house, whose keys are never read.
};
