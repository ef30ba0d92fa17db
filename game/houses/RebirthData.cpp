/*
 * Checks and takes the price of workers plus money, and finds the player's place in the list of
 * rebirth steps. Progress is not stored as a number: it follows from which steps are owned, so the
 * order of Datas decides what comes next.
 */
#include "game/houses/RebirthData.h"

#include <algorithm>

#include "foundation/core/ListExtensionKVT.h"
#include "game/app/Game.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<RebirthData, ListRebirthData> classes;
}

Verdict Requirement::Check(const std::vector<Ref<WorkerDataKVT>>& workers, BigNumberKVT money) {
    Verdict verdict = WorkerHouseKVT::CheckWorker(workers);
    // Workers are checked first, so a player short of both hears about the workers.
    if (verdict && !CurrentWorld()->IsEnoughMoney(money)) return {false, "You dont have enough money"};
    return verdict;
}

// Checks nothing itself, so callers run Check beforehand. Null entries among the claimed slots are
// skipped.
void Requirement::Pay(const std::vector<Ref<WorkerDataKVT>>& workers, BigNumberKVT money) {
    for (const auto& slot : WorkerHouseKVT::ClaimWorkers(workers)) {
        if (slot) slot->RemoveWorker();
    }
    CurrentWorld()->Spend(money);
}

void RebirthData::Describe(Fields<RebirthData>& fields) {
    using Self = RebirthData;
    fields.Include<LockedFeatureDataKVT>();
    fields.Add("MoneyMult", &Self::MoneyMult).Add("SlotUnlock", &Self::SlotUnlock);
    fields.Add("RequireWorkers", &Self::RequireWorkers).Add("RequireMoney", &Self::RequireMoney);
}

void RebirthData::Claim() {
    // Owning comes first, so listeners of OnClaimed already see this step as owned.
    Own("");
    OnClaimed.Raise();
}

Ref<RebirthData> ListRebirthData::GetFirstRebirth() const {
    const auto next = std::ranges::find_if(Datas, [](const auto& step) { return !step->IsOwned(); });
    // Null means that every step is owned, or that the list is empty.
    return next == Datas.end() ? nullptr : *next;
}

Ref<RebirthData> ListRebirthData::GetLastOwn() const {
    return ListExtensionKVT::FindLast(Datas, [](const auto& step) { return step->IsOwned(); });
}

// Only the next unowned step counts; a worker wanted by a later one gives false, as does a
// finished list.
bool ListRebirthData::IsRebirthRequire(const WorkerDataKVT& worker) const {
    const auto next = GetFirstRebirth();
    return next &&
           std::ranges::any_of(next->RequireWorkers, [&](const auto& wanted) { return wanted->SameRebirth(worker); });
}
