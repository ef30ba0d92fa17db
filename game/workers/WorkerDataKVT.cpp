/*
 * Answers questions about a zorblet's data: how often it is owned, what it earns at a level and
 * which variants belong to its family. The owned count lives in the preferences under a key built
 * from the ID, so each call reads it from there. The family lists are built anew on each call, and
 * the quality lookups take the first match, which makes the order of those lists matter. The list
 * type filters its entries by ladder index or by unlock level.
 */
#include "game/workers/WorkerDataKVT.h"

#include <algorithm>

#include "engine/core/Prefs.h"
#include "engine/render/Material.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/world/WorldDataKVT.h"

namespace {

const Register<WorkerDataKVT, ListWorkerDataKVT> classes;

Ref<WorkerDataKVT> FirstOfQuality(const std::vector<Ref<WorkerDataKVT>>& workers, WorkerQuality quality) {
    const auto found = std::ranges::find(workers, quality, [](const auto& worker) { return worker->Quality; });
    return found == workers.end() ? nullptr : *found;
}

}  // namespace

void WorkerDataKVT::Describe(Fields<WorkerDataKVT>& fields) {
    using Self = WorkerDataKVT;
    fields.Include<BaseDataKVT>();
    fields.Add("RainbowAvatar", &Self::RainbowAvatar).Add("RebirthID", &Self::RebirthID).Add("Rarity", &Self::Rarity);
    fields.Add("Quality", &Self::Quality).Add("Index", &Self::Index).Add("AdsPrice", &Self::AdsPrice);
    fields.Add("LevelUnlock", &Self::LevelUnlock).Add("WakeRange", &Self::WakeRange).Add("Size", &Self::Size);
    fields.Add("IsMain", &Self::IsMain).Add("IsEvent", &Self::IsEvent).Add("Skin", &Self::Skin);
    fields.Add("Income", &Self::Income).Add("UpgradePrice", &Self::UpgradePrice).Add("BonusMoney", &Self::BonusMoney);
    fields.Add("RareWorkers", &Self::RareWorkers).Add("EventWorkers", &Self::EventWorkers);
    fields.Add("main_bool", &Self::main_bool).Add("lucky_bool", &Self::lucky_bool);
}

int WorkerDataKVT::OwnCount() const { return PlayerPrefsExtension::GetCount(own_count_key()); }

void WorkerDataKVT::SetOwnCount(int value) {
    Prefs::SetInt(own_count_key(), value);
    // Raised after the write, so a listener that asks for `OwnCount` already gets the new value.
    OnUpdateBoughtCount.Raise(this, value);
}

void WorkerDataKVT::Own() {
    SetOwnCount(OwnCount() + 1);
    Track("own_worker", {{"worker_id", ID}, {"count", std::to_string(OwnCount())}, CurrentWorld()->StrengthParam()});
}

BigNumberKVT WorkerDataKVT::GetIncome(int level) const {
    // The growth is quadratic: level 1 earns 1.8 times the base and level 2 earns 1 + 1 + 1.2 =
    // 3.2 times.
    return level == 0 ? Income : Income * (1 + 0.5 * level + 0.3 * level * level);
}

std::vector<Ref<WorkerDataKVT>> WorkerDataKVT::AllWorkers() {
    auto workers = NormalWorkers();
    // `NormalWorkers` ends with this worker, so `end() - 1` is a valid place even without rare
    // variants, and the event variants land just before it.
    workers.insert(workers.end() - 1, EventWorkers.begin(), EventWorkers.end());
    return workers;
}

std::vector<Ref<WorkerDataKVT>> WorkerDataKVT::NormalWorkers() {
    auto workers = RareWorkers;
    workers.emplace_back(this);
    return workers;
}

// A rare variant wins over an event variant of the same quality, and this worker itself is found
// only when neither list has a match.
Ref<WorkerDataKVT> WorkerDataKVT::GetRareWorker(WorkerQuality quality) { return FirstOfQuality(AllWorkers(), quality); }
Ref<WorkerDataKVT> WorkerDataKVT::GetEventWorker(WorkerQuality quality) const {
    return FirstOfQuality(EventWorkers, quality);
}

void ListWorkerDataKVT::Describe(Fields<ListWorkerDataKVT>& fields) {
    fields.Include<ListBaseDataKVT>();
    fields.Add("IsMain", &ListWorkerDataKVT::IsMain).Add("MaxLevelGap", &ListWorkerDataKVT::MaxLevelGap);
}

std::vector<Ref<WorkerDataKVT>> ListWorkerDataKVT::Between(int lowest, int highest) const {
    auto workers = Datas;
    // Erases from a copy, so `Datas` stays whole and the result keeps its order.
    std::erase_if(workers, [=](const auto& worker) { return worker->Index < lowest || worker->Index > highest; });
    return workers;
}

std::vector<Ref<WorkerDataKVT>> ListWorkerDataKVT::GetWorker(int level) const {
    auto workers = Datas;
    std::erase_if(workers, [=](const auto& worker) { return worker->LevelUnlock != level; });
    return workers;
}
