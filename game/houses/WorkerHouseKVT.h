#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/CooldownTimerKVT.h"
#include "game/Prelude.h"
#include "game/houses/WorkerSlotKVT.h"

namespace NQExtension {
class TogglerGroupKVT;
}

namespace engine {
class Label;
}

class HouseFloor;
class HouseLockerKVT;
class PlayerBotKVT;
class TutorialPointKVT;
class WorkerCollectorKVT;
class WorkerDataKVT;
class WorkerKVT;
class WorkerSlotSaverKVT;

enum class HouseType { Empty, Player, Bot };

/// Whether something can be paid, and if not, what to tell the player.
struct Verdict {
    explicit operator bool() const { return isMet; }

    bool isMet = true;
    std::string message;
};

/// A house with its slots. Every query goes through the slots in their order. A slot is free when it holds no
/// worker, is not locked, and its worker is not being carried away.
class WorkerHouseKVT : public Component {
public:
    using Slots = std::vector<Ref<WorkerSlotKVT>>;
    using Workers = std::vector<Ref<WorkerDataKVT>>;
    using DataTest = std::function<bool(const WorkerDataKVT&)>;

    static void Describe(Fields<WorkerHouseKVT>& fields);

    void Empty();
    /// Makes it the player's, and restores it from the store.
    void InitPlayerHouse();
    Routine IEInitBotHouse(Ref<PlayerBotKVT> bot, Workers buyableWorkers);
    /// Adds a worker to a bot's house or, when it is nearly full, replaces one.
    void RefreshBotWorker(const Workers& buyableWorkers);
    void SetName(std::string_view name);
    void InitFloors();
    void OffFloors();

    bool HasAvailableSlot() const { return static_cast<bool>(GetAvailableSlot()); }
    int AvailableCount() const { return static_cast<int>(GetAvailableSlots().size()); }
    Ref<WorkerSlotKVT> GetAvailableSlot() const;
    Slots GetAvailableSlots() const;
    /// A free slot of the player's house, if need be by selling its cheapest worker.
    static Ref<WorkerSlotKVT> AcquireAvailableSlot();
    Slots GetUsingSlots() const;
    Slots GetStealableSlots() const;
    /// The slot whose worker the player is carrying away.
    Ref<WorkerSlotKVT> BeStealedSlot() const;
    Ref<WorkerSlotKVT> GetCheapestSlot() const;
    Ref<HouseFloor> GetFloor(Ref<WorkerSlotSaverKVT> saver) const;
    Ref<WorkerSlotKVT> FindSlot(const std::function<bool(const WorkerSlotKVT&)>& matches) const;

    bool HasWorker() const;
    bool HasWorker(const DataTest& matches) const;
    int CountWorker(const std::function<bool(const WorkerSlotKVT&)>& matches) const;
    /// These two take the first that matches and is not merging. The popped worker is not recycled.
    Ref<WorkerKVT> PopWorker(const std::function<bool(const WorkerKVT&)>& matches);
    void RemoveWorker(const DataTest& matches);
    /// Whether the player's house can give a worker of its own for each of these families.
    static Verdict CheckWorker(const Workers& required);
    /// For each family in turn, the slot of the player's house that pays for it: the lowest earner of that family
    /// that no earlier entry took and that is not merging. None where the house has none left.
    static Slots ClaimWorkers(const Workers& required);

    /// What waits to be collected.
    BigNumberKVT GetMoneyEarned() const;
    BigNumberKVT GetTotalIncome() const;
    void ClearMoney();

    /// Takes the carried worker, if there is one, into the first free slot.
    void Steal(WorkerCollectorKVT& collector, bool isPlayer, const std::string& characterID);
    /// Opens that many locked slots, at least one, and shows the last of them.
    void UnlockSlot(int slotCount);

    void CheckShowTutorial();
    void StopTutorial();

    void OnCreate() override;

    Slots slots;
    Ref<HouseLockerKVT> locker;
    Ref<SceneObject> StartPoint;
    Ref<SceneObject> BackPoint;   ///< Where the refresh button puts the player.
    Ref<SceneObject> StealPoint;  ///< Where a bot delivers.
    HouseType type = HouseType::Empty;
    bool IsUsing = false;
    Ref<PlayerBotKVT> OwnerBot;

private:
    Slots SlotsWhere(bool (WorkerSlotKVT::*holds)() const) const;
    static void InitBotSlot(WorkerSlotKVT& slot, WorkerDataKVT& data);
    /// A paid worker that the player was still carrying at the last quit stands in a free slot, or is carried again.
    void BringHomePaidWorker();
    static void Deliver(WorkerSlotKVT& slot, Ref<WorkerDataKVT> data);
    Routine IEViewUnlock(Ref<WorkerSlotSaverKVT> saver);

    std::vector<Ref<WorkerSlotSaverKVT>> savers;
    Ref<TogglerGroupKVT> toggler;  ///< Open only in the player's house.
    Ref<Label> nameText;
    Ref<TutorialPointKVT> stealTutorial;
    FixedCooldownTimerKVT notifyTimer;  ///< Between two "Full slot!" toasts.
    std::vector<Ref<HouseFloor>> floors;
};
