/*
 * Runs one house as the player's, a bot's or an empty one, and moves workers in and out of its
 * slots. The player's house is filled from the savers and a bot's from a list of buyable workers,
 * while a carried worker comes in through `Steal`. Searches, counts and sums are worked out from
 * the slots on each call, so there is no separate tally to keep in step. The rebirth checks and
 * claims are static and look at the player's house, whichever house the caller has at hand.
 */
#include "game/houses/WorkerHouseKVT.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "foundation/core/IEnumerableExtensionKVT.h"
#include "foundation/core/ListExtensionKVT.h"
#include "game/actors/PlayerBotKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/actors/VirtualCameraControllerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/Picks.h"
#include "game/houses/HouseFloor.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/WorkerSlotSaverKVT.h"
#include "game/ui/GuideLines.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<WorkerHouseKVT> classes;
}

void WorkerHouseKVT::Describe(Fields<WorkerHouseKVT>& fields) {
    using Self = WorkerHouseKVT;
    fields.Add("slots", &Self::slots).Add("savers", &Self::savers).Add("locker", &Self::locker);
    fields.Add("toggler", &Self::toggler).Add("nameText", &Self::nameText).Add("stealTutorial", &Self::stealTutorial);
    fields.Add("notifyTimer", &Self::notifyTimer).Add("floors", &Self::floors).Add("StartPoint", &Self::StartPoint);
    fields.Add("BackPoint", &Self::BackPoint).Add("StealPoint", &Self::StealPoint);
}

void WorkerHouseKVT::OnCreate() {
    // Merging looks for twins through `House`, so this link must be set before a slot belongs to
    // the player.
    for (const auto& slot : slots) slot->House = this;
    // The event is shared by all slots, so the type test keeps other houses out. All slots are
    // refreshed because a change in one can give another a twin or take it away.
    WorkerSlotKVT::OnUpdateState.Add(this, [this] {
        if (type != HouseType::Player) return;
        for (const auto& slot : slots) slot->UpdateMerge();
    });
}

void WorkerHouseKVT::Empty() {
    SetName("");
    type = HouseType::Empty;
    toggler->SetState(false);
    for (const auto& slot : slots) slot->Object().SetActive(false);
}

void WorkerHouseKVT::InitPlayerHouse() {
    SetName("YOUR HOUSE");
    // The type is set before the savers load, because each restored worker raises the update event
    // and the handler skips a house that is not yet the player's.
    type = HouseType::Player;
    toggler->SetState(true);
    for (const auto& saver : savers) saver->LoadPlayerData();
    InitFloors();
    // This comes last, since the locks and stored workers must be in place before a free slot can
    // be told from a taken one.
    BringHomePaidWorker();
}

void WorkerHouseKVT::BringHomePaidWorker() {
    const std::string key = WorkerCollectorKVT::PaidWorkerKey();
    const auto data = CurrentWorld()->AllWorkers->GetData(Prefs::GetString(key));
    if (!data) return;
    if (const auto slot = GetAvailableSlot()) {
        // The key is emptied only when a slot takes the worker, whose ID `Deliver` then stores
        // with that slot. With no free slot the key is left alone here and the worker goes back
        // into the player's hands.
        Prefs::SetString(key, "");
        Deliver(*slot, data);
    } else {
        Player()->workerCollector->CollectPaid(WorkerKVT::Create(data));
    }
}

// Ownership is recorded only for slots of the player, so a worker brought to a bot's house does
// not count as owned. The save time marks the moment of arrival.
void WorkerHouseKVT::Deliver(WorkerSlotKVT& slot, Ref<WorkerDataKVT> data) {
    if (slot.OwnByPlayer) data->Own();
    slot.saver->SetSaveTime(DateTime::Now());
    slot.InitWorker(data);
}

// The arguments are taken by value because the routine goes on over several frames, when a
// reference to the caller's list might no longer be valid.
Routine WorkerHouseKVT::IEInitBotHouse(Ref<PlayerBotKVT> bot, Workers buyableWorkers) {
    OffFloors();
    // The savers set the default locks first, and the free slots picked below depend on them.
    for (const auto& saver : savers) saver->InitBot();
    OwnerBot = bot;
    type = HouseType::Bot;
    toggler->SetState(false);

    const Slots picked = PickDistinct(GetAvailableSlots(), Random::Range(4, AvailableCount() - 3));
    locker->RandLock();
    co_await NextFrame();
    if (buyableWorkers.empty()) co_return;
    for (const auto& slot : picked) {
        // A refresh or a delivery may have filled it while the house was being stocked.
        if (slot->CanGetWorker()) InitBotSlot(*slot, *ListExtensionKVT::RandomElement(buyableWorkers));
        co_await EndOfFrame();
    }
}

void WorkerHouseKVT::InitBotSlot(WorkerSlotKVT& slot, WorkerDataKVT& data) {
    // The listed worker stands for its group: the one placed is drawn at random from
    // `ListAllWorkers`, so it may differ from the entry that was picked.
    slot.InitWorker(ListExtensionKVT::RandomElement(data.ListAllWorkers()));
    slot.SetOwner(false);
    slot.SetLevel(0);
}

void WorkerHouseKVT::RefreshBotWorker(const Workers& buyableWorkers) {
    const auto data = ListExtensionKVT::RandomElement(buyableWorkers);
    // With two or more free slots one is filled, so at least one stays free. With one or none, a
    // random worker is replaced instead. For example, a house with three free slots goes to two,
    // then to one, and from then on only swaps workers.
    const auto slot = AvailableCount() > 1 ? GetAvailableSlot() : ListExtensionKVT::RandomElement(GetUsingSlots());
    if (!data || !slot) return;
    slot->RemoveWorker();
    InitBotSlot(*slot, *data);
}

void WorkerHouseKVT::SetName(std::string_view name) { nameText->SetText(name); }

void WorkerHouseKVT::InitFloors() {
    for (const auto& floor : floors) floor->Init();
}

void WorkerHouseKVT::OffFloors() {
    for (const auto& floor : floors) floor->Object().SetActive(false);
}

WorkerHouseKVT::Slots WorkerHouseKVT::SlotsWhere(bool (WorkerSlotKVT::*holds)() const) const {
    Slots found = slots;
    // This filters a copy, so the order of the slots is kept and callers may change the result
    // without touching the house.
    std::erase_if(found, [holds](const auto& slot) { return !(*slot.*holds)(); });
    return found;
}

Ref<WorkerSlotKVT> WorkerHouseKVT::FindSlot(const std::function<bool(const WorkerSlotKVT&)>& matches) const {
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return matches(*slot); });
    return found == slots.end() ? nullptr : *found;
}

Ref<WorkerSlotKVT> WorkerHouseKVT::GetAvailableSlot() const { return FindSlot(&WorkerSlotKVT::CanGetWorker); }
WorkerHouseKVT::Slots WorkerHouseKVT::GetAvailableSlots() const { return SlotsWhere(&WorkerSlotKVT::CanGetWorker); }
WorkerHouseKVT::Slots WorkerHouseKVT::GetUsingSlots() const { return SlotsWhere(&WorkerSlotKVT::HasWorker); }
WorkerHouseKVT::Slots WorkerHouseKVT::GetStealableSlots() const { return SlotsWhere(&WorkerSlotKVT::Stealable); }

Ref<WorkerSlotKVT> WorkerHouseKVT::BeStealedSlot() const {
    return FindSlot([](const WorkerSlotKVT& slot) { return static_cast<bool>(slot.StealingPlayer); });
}

Ref<WorkerSlotKVT> WorkerHouseKVT::GetCheapestSlot() const {
    // Cheapest means the lowest income, not the lowest sell price. Slots that are merging are left
    // out, as they cannot be sold.
    return IEnumerableExtensionKVT::MinBy(GetStealableSlots(),
                                          [](const auto& slot) { return slot->Worker()->Data->Income; });
}

Ref<WorkerSlotKVT> WorkerHouseKVT::AcquireAvailableSlot() {
    if (const auto free = PlayerHouse()->GetAvailableSlot()) return free;
    const auto cheapest = PlayerHouse()->GetCheapestSlot();
    // The sale empties the slot before it is returned. The result is null when no slot is free and
    // no worker can be sold, so callers must test it.
    if (cheapest) cheapest->SellWorker();
    return cheapest;
}

Ref<HouseFloor> WorkerHouseKVT::GetFloor(Ref<WorkerSlotSaverKVT> saver) const {
    const auto found = std::ranges::find_if(floors, [&](const auto& floor) { return floor->Has(saver); });
    return found == floors.end() ? nullptr : *found;
}

bool WorkerHouseKVT::HasWorker() const { return static_cast<bool>(FindSlot(&WorkerSlotKVT::HasWorker)); }

bool WorkerHouseKVT::HasWorker(const DataTest& matches) const {
    return CountWorker([&](const WorkerSlotKVT& slot) { return matches(*slot.Worker()->Data); }) > 0;
}

int WorkerHouseKVT::CountWorker(const std::function<bool(const WorkerSlotKVT&)>& matches) const {
    // `HasWorker` is tested first, so a test passed in here may use the slot's worker without a
    // null check. Merging workers are counted too, unlike in `PopWorker`.
    return IEnumerableExtensionKVT::CountItem(slots,
                                              [&](const auto& slot) { return slot->HasWorker() && matches(*slot); });
}

Ref<WorkerKVT> WorkerHouseKVT::PopWorker(const std::function<bool(const WorkerKVT&)>& matches) {
    const auto slot = FindSlot([&](const WorkerSlotKVT& one) { return one.Stealable() && matches(*one.Worker()); });
    return slot ? slot->PopWorker() : nullptr;
}

void WorkerHouseKVT::RemoveWorker(const DataTest& matches) {
    const auto worker = PopWorker([&](const WorkerKVT& one) { return matches(*one.Data); });
    if (worker) worker->Recycle();
}

Verdict WorkerHouseKVT::CheckWorker(const Workers& required) {
    const Slots claims = ClaimWorkers(required);
    for (std::size_t i = 0; i < required.size(); ++i) {
        // Claims and requirements share their index, so the first empty claim names the worker to
        // report.
        if (!claims[i]) return {false, "You dont have " + required[i]->Name};
    }
    return {};
}

WorkerHouseKVT::Slots WorkerHouseKVT::ClaimWorkers(const Workers& required) {
    Slots unclaimed = PlayerHouse()->GetStealableSlots();
    Slots claims;
    for (const auto& wanted : required) {
        Slots kin = unclaimed;
        std::erase_if(kin, [&](const auto& slot) { return !slot->Worker()->Data->SameRebirth(*wanted); });
        const auto cheapest =
            IEnumerableExtensionKVT::MinBy(kin, [](const auto& slot) { return slot->Worker()->Data->Income; });
        // A claimed slot leaves the pool, so one worker cannot pay twice. If a family is required
        // twice and its workers earn 10 and 5, the first entry takes the 5 and the second the 10.
        // A third entry of that family would get none.
        if (cheapest) std::erase(unclaimed, cheapest);
        // An entry without a match still adds a null, which keeps the claims in line with
        // `required`.
        claims.push_back(cheapest);
    }
    return claims;
}

BigNumberKVT WorkerHouseKVT::GetMoneyEarned() const {
    return IEnumerableExtensionKVT::SumBy(slots, [](const auto& slot) { return slot->GetMoneyEarned(); });
}

BigNumberKVT WorkerHouseKVT::GetTotalIncome() const {
    return IEnumerableExtensionKVT::SumBy(GetUsingSlots(),
                                          [](const auto& slot) { return slot->Worker()->Data->Income; });
}

void WorkerHouseKVT::ClearMoney() {
    for (const auto& slot : slots) slot->ClearMoney();
}

void WorkerHouseKVT::Steal(WorkerCollectorKVT& collector, bool isPlayer, const std::string& characterID) {
    if (!collector.CollectedWorker) return;
    const auto slot = GetAvailableSlot();
    if (!slot) {
        // The trigger calls this again and again while the player stays inside, so the timer
        // spaces out the toast.
        if (isPlayer && notifyTimer.Call()) Notify("Full slot!");
        return;
    }
    const Ref<WorkerKVT> carried = collector.Pop();
    const Ref<WorkerDataKVT> data = carried->Data;
    // The carried worker still points to the slot it was taken from. It has none if it was not
    // stolen from a slot, and then there is no slot to settle. Both values are read before the
    // worker object is recycled.
    const Ref<WorkerSlotKVT> robbed = carried->CurrentSlot;
    // The robbed slot drops its stored worker before the new slot stores it, with no wait between
    // the two.
    if (robbed) robbed->FinishSteal(true);
    Deliver(*slot, data);
    carried->Recycle();
    if (!isPlayer) return;

    Track(robbed ? "steal_friend_complete" : "steal_boss_complete",
          {{"worker_id", data->ID}, {"character_id", characterID}, CurrentWorld()->StrengthParam()});
    StopTutorial();
    DataManagerKVT& hub = *DataManagerKVT::Ins();
    hub.CompleteTutorial();
    hub.SetStealCount(hub.StealCount() + 1);
}

void WorkerHouseKVT::UnlockSlot(int slotCount) {
    // A count of zero or less still opens one slot. With a count of 3, the first two locked savers
    // are opened and passed over, and the third brings `left` to 0 and gets the camera.
    int left = std::max(slotCount, 1);
    for (const auto& saver : savers) {
        if (!saver->IsLocked()) continue;
        saver->Unlock();
        if (--left > 0) continue;
        StartRoutine(IEViewUnlock(saver));
        return;
    }
}

Routine WorkerHouseKVT::IEViewUnlock(Ref<WorkerSlotSaverKVT> saver) {
    VirtualCameraControllerKVT::Ins()->SetCameraFollow(saver->viewPoint, false);
    VirtualCameraControllerKVT::Ins()->SetFollowDistance(0);
    co_await Seconds(1.5);
    Notify("Unlocked new slots");
    Player()->Refocus();
}

void WorkerHouseKVT::CheckShowTutorial() {
    if (!DataManagerKVT::Ins()->IsCompleteStealTutorial()) stealTutorial->Show();
}

void WorkerHouseKVT::StopTutorial() { stealTutorial->Hide(); }
