/*
 * Steers the pilot through rounds of play until the time is up. A round frees a slot, breaks
 * blocks for a drop worth having, carries it home, collects the earnings, spends them, merges and
 * sees to the lock. The errands read the state of the game afresh and act by walking, holding and
 * tapping, so they may fail midway; what was missed can be tried again in a later round. Fetch
 * also serves on its own, with the caller's judgement of which drops are wanted.
 */
#include "tools/playtest/Autoplayer.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "foundation/core/IEnumerableExtensionKVT.h"
#include "foundation/gui/ItemViewKVT.h"
#include "game/actors/HealthKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/actors/WorkerKeeperKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/MoneyProducerKVT.h"
#include "game/houses/RebirthData.h"
#include "game/houses/StealTriggers.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/LuckyBlockDataKVT.h"
#include "game/workers/LuckyBlockKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerGenerator.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tools/playtest/Objects.h"

namespace playtest {
namespace {

using IEnumerableExtensionKVT::MaxBy;
using IEnumerableExtensionKVT::MinBy;

constexpr int MostSwings = 20;
constexpr int BlocksPerTrip = 4;

Ref<WorkerKVT> Carried() { return Player()->workerCollector->CollectedWorker; }
float DistanceTo(const Component& other) { return glm::distance(other.Position(), Player()->Position()); }

bool IsKeeperWithin(float distance) {
    return std::ranges::any_of(Scenes::FindAll<WorkerKeeperKVT>(),
                               [=](const auto& keeper) { return DistanceTo(*keeper) < distance; });
}

int CountAtHome(const WorkerDataKVT& family) {
    return PlayerHouse()->CountWorker(
        [&](const WorkerSlotKVT& slot) { return slot.Worker()->Data->SameRebirth(family); });
}

bool IsForRebirth(const WorkerDataKVT& worker) { return DataManagerKVT::Ins()->Rebirth->IsRebirthRequire(worker); }
bool IsMissing(const WorkerDataKVT& worker) { return IsForRebirth(worker) && CountAtHome(worker) == 0; }

/// The lowest earner that the next rebirth can do without.
Ref<WorkerSlotKVT> WorstSlot() {
    auto slots = PlayerHouse()->GetStealableSlots();
    // A family that the rebirth needs is kept while the house has just one of it; with two, both
    // may go.
    std::erase_if(slots, [](const auto& slot) {
        return IsForRebirth(*slot->Worker()->Data) && CountAtHome(*slot->Worker()->Data) == 1;
    });
    return MinBy(slots, [](const auto& slot) { return slot->Worker()->Data->Income; });
}

// With two free slots or more it takes whatever drops. With one or none, the newcomer must
// out-earn the worst slot, unless a rebirth needs it or there is no slot to give up.
bool IsWorthCarrying(const WorkerDataKVT& worker) {
    return IsMissing(worker) || PlayerHouse()->AvailableCount() > 1 || !WorstSlot() ||
           worker.Income > WorstSlot()->Worker()->Data->Income;
}

/// The rarest in reach, unless only a worker keeps it from a rebirth. Of those, the nearest.
Ref<LuckyBlockKVT> ChooseBlock() {
    const auto rebirth = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth();
    // Half the price already counts: with 1000 required, missing workers gain priority from 500
    // on.
    const bool lacksOnlyWorkers = rebirth && CurrentWorld()->IsEnoughMoney(rebirth->RequireMoney * 0.5);
    auto blocks = Scenes::FindAll<LuckyBlockKVT>();
    std::erase_if(blocks, [](const auto& block) {
        return block->data->Health > MostSwings * Player()->pickaxe->EquipingData->Damage;
    });
    return MaxBy(blocks, [&](const auto& block) {
        const bool mayHelp = lacksOnlyWorkers && std::ranges::any_of(block->data->Datas, [&](const auto& worker) {
                                 return worker->Rarity == block->data->Rarity && IsMissing(*worker);
                             });
        // One step of rarity outweighs 1000 units of distance. A block of rarity 2 at a distance
        // of 30 scores 1970, one of rarity 1 at 5 scores 995, or 10995 if it may help.
        return static_cast<float>(static_cast<int>(block->data->Rarity) + (mayHelp ? 10 : 0)) * 1000 -
               DistanceTo(*block);
    });
}

Ref<WorkerKVT> DropWithin(float distance) {
    auto drops = WorkerGenerator::Ins()->spawnedWorker;
    std::erase_if(drops, [=](const auto& drop) { return drop->BeCollected || DistanceTo(*drop) > distance; });
    return drops.empty() ? nullptr : drops.back();
}

template <class T>
Ref<SceneObject> ObjectWith(const Component& parent) {
    const Ref<T> found = parent.Object().GetComponentInChildren<T>();
    return found ? &found->Object() : nullptr;
}

}  // namespace

void Autoplayer::Play(double seconds) {
    for (const double end = pilot.play.Seconds() + seconds; pilot.play.Seconds() < end;) {
        MakeRoom();
        // With no block to break, Fetch returns at once; the extra second keeps the clock moving
        // towards the end.
        if (!Fetch(IsWorthCarrying)) pilot.play.Advance(1);
        pace.Look(Minutes());
        // Collecting comes first so that the rebirth and the pickaxe can be paid from it, and the
        // rebirth has first claim on the money.
        Collect();
        Rebirth();
        BuyPickaxe();
        pace.Look(Minutes());
        Merge();
        LockUp();
    }
}

bool Autoplayer::Fetch(bool (*isWanted)(const WorkerDataKVT&)) {
    for (int tries = 0; tries < BlocksPerTrip && !Carried(); ++tries) {
        // Remembers the last drop in the list, so that one already lying near the block is not
        // taken for what this block gives.
        const auto before = DropWithin(1000);
        if (!Break(ChooseBlock()) || !pilot.WaitUntil([=] { return DropWithin(6) && DropWithin(6) != before; }, 3))
            continue;
        if (isWanted(*DropWithin(6)->Data)) Grab(DropWithin(6));
    }
    return Carried() && CarryHome();
}

bool Autoplayer::Break(Ref<LuckyBlockKVT> block) {
    if (!block) return false;
    const Vec3 place = block->Position();
    // The pool may have put the same object somewhere else by now.
    const auto isGone = [=] { return block->IsInPool() || block->Position() != place; };
    // The walk may end because the block went, so this is asked again before swinging.
    if (!pilot.WalkTo(block->Object(), 2, isGone) || isGone()) return false;
    return pilot.Hold("PlayGUIKVT/**/Attack", isGone, MostSwings * 1.2);
}

bool Autoplayer::Grab(Ref<WorkerKVT> worker) {
    // Neither wait is binding: after 5 seconds, or 25 for the keepers, it tries all the same. The
    // worker can vanish meanwhile, hence the check before the press.
    pilot.WaitUntil([] { return !Player()->IsKnockedOut && !Player()->IsStunning; }, 5);
    if (!pilot.WalkTo(worker->Object(), 1.5f)) return false;
    pilot.WaitUntil([] { return !IsKeeperWithin(9); }, 25);
    return worker->IsActiveAndEnabled() && Press(worker->Object(), "Grab") && Carried();
}

bool Autoplayer::CarryHome() {
    // Empty hands can mean a delivery or a knock, so the count of steals decides. After a knock it
    // picks the same worker up and sets out again, for five walks at most.
    const int deliveries = DataManagerKVT::Ins()->StealCount();
    for (int knocks = 0; knocks < 5; ++knocks) {
        const Ref<WorkerKVT> worker = Carried();
        pilot.WalkTo(ObjectWith<StealTriggerKVT>(*PlayerHouse()), 0.5f, [] { return !Carried(); });
        if (DataManagerKVT::Ins()->StealCount() > deliveries) return true;
        // Ends if the walk stopped with a worker still in hand, if nothing was carried to begin
        // with, or if the worker is gone or cannot be picked up.
        if (Carried() || !worker || worker->IsInPool() || !Grab(worker)) break;
    }
    return false;
}

bool Autoplayer::Press(Ref<SceneObject> point, std::string_view button) {
    if (!point || !pilot.WalkTo(point, 0.6f)) return false;
    // The condition itself taps, so the wait ends with the first tap that finds the button.
    return pilot.WaitUntil([&] { return pilot.TapAny({button}, ObjectAt("WorldButtons/Followers")); }, 1);
}

void Autoplayer::Collect() {
    if (takesAds && PlayerHouse()->GetMoneyEarned() > CurrentWorld()->Money()) {
        const auto group = PlayerHouse()->Object().GetComponentInChildren<CollectAllGroupKVT>();
        if (Press(ObjectWith<TextButtonPointKVT>(*group), "CollectAll")) pilot.play.Advance(0.5);
        pilot.ClearScreen();
    }
    // Small change is not worth the walk.
    const BigNumberKVT worthwhile = PlayerHouse()->GetMoneyEarned() * 0.06;
    auto slots = PlayerHouse()->GetUsingSlots();
    std::erase_if(slots, [&](const auto& slot) { return slot->GetMoneyEarned() <= worthwhile; });
    while (!slots.empty()) {
        // Height costs extra: a slot 10 away and 4 up counts as 30, and comes after one 25 away at
        // height 0. The choice is made anew from where the player stands after each walk.
        const auto next = MinBy(slots, [](const auto& slot) { return DistanceTo(*slot) + 5 * slot->Position().y; });
        pilot.WalkTo(next->moneyProducer->Object(), 0.4f);
        std::erase(slots, next);
    }
}

void Autoplayer::Merge() {
    for (const auto& slot : PlayerHouse()->GetUsingSlots()) {
        if (!slot->CanMerge() || slot->Worker()->Data->Quality != WorkerQuality::Normal ||
            IsForRebirth(*slot->Worker()->Data))
            continue;
        // Merges only while space is short. This is asked again for each slot that could merge, so
        // a slot freed by one merge can end the errand.
        if (PlayerHouse()->AvailableCount() > 1) return;
        if (Press(ObjectWith<TextButtonPointKVT>(*slot), "Merge")) pilot.play.Advance(1.1);
    }
}

void Autoplayer::MakeRoom() {
    if (!PlayerHouse()->HasAvailableSlot() && WorstSlot()) Press(ObjectWith<WorldSellButtonKVT>(*WorstSlot()), "Sell");
}

void Autoplayer::LockUp() {
    if (!PlayerHouse()->locker->IsLocked()) pilot.WalkTo(ObjectWith<LockerGroupKVT>(*PlayerHouse()));
}

Ref<SceneObject> Autoplayer::OpenMenu(std::string_view button, std::string_view screen) {
    pilot.ClearScreen();
    pilot.TapAny({button}, ObjectAt("PlayGUIKVT"));
    pilot.play.Advance(0.7);
    return ObjectAt(screen);
}

void Autoplayer::BuyPickaxe() {
    const auto next = DataManagerKVT::Ins()->Pickaxes->GetFirstLock();
    if (!next || !CurrentWorld()->IsEnoughMoney(next->Price)) return;
    for (const auto& row :
         OpenMenu("Pickaxe", "PickaxeGUI")->GetComponentsInChildren<ItemViewKVT<Ref<PickaxeData>>>()) {
        if (row->HoldingData() == next) pilot.TapAny({"Buy"}, row->Object());
    }
    pilot.ClearScreen();
}

void Autoplayer::Rebirth() {
    const auto next = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth();
    if (!next || !next->MeetRequirement()) return;
    pilot.TapAny({"Rebirth"}, OpenMenu("Rebirth", "RebirthGUI"));
    pilot.ClearScreen();
    pilot.play.Advance(2.5);
}

}  // namespace playtest
