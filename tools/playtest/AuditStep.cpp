#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Prefs.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/economy/Trader.h"
#include "game/houses/RebirthData.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/houses/WorkerSlotSaverKVT.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tools/playtest/Steps.h"

namespace playtest {

std::string Possessions() {
    std::string text = fmt::format("${}", CurrentWorld()->Money());
    // The house brings home only a zorblet that it knows.
    std::string paid = Prefs::GetString(WorkerCollectorKVT::PaidWorkerKey());
    if (!CurrentWorld()->AllWorkers->GetData(paid)) paid.clear();
    for (const auto& slot : PlayerHouse()->slots) {
        std::string holds = slot->HasWorker()  ? slot->Worker()->Data->ID
                            : slot->IsStealing ? slot->saver->WorkerID()
                            : slot->IsLocked   ? "locked"
                                               : std::exchange(paid, "");
        text += " " + (holds.empty() ? "free" : holds);
    }
    return paid.empty() ? text : text + " carrying " + paid;
}

namespace {

/// A purchase that was saved without its price, or a price without its purchase, shows as a gap. A save from before
/// the trades were counted may only be short of what it earned, by what its trades paid.
void Audit(Playthrough&, Arguments&) {
    BigNumberKVT spent;
    for (const auto& pickaxe : DataManagerKVT::Ins()->Pickaxes->Datas) {
        if (pickaxe->IsOwned() && !pickaxe->DefaultOwned) spent += pickaxe->Price;
    }
    for (const auto& rebirth : DataManagerKVT::Ins()->Rebirth->Datas) {
        if (rebirth->IsOwned()) spent += rebirth->RequireMoney;
    }
    const std::optional<BigNumberKVT> traded = Trader::TotalPaid();
    if (traded) spent += *traded;
    const BigNumberKVT held = CurrentWorld()->Money();
    const BigNumberKVT earned = CurrentWorld()->TotalMoneyEarned();
    const double gap = (earned - spent - held).ToDouble();
    const double slack = 1e-9 * earned.ToDouble();
    std::string books = fmt::format("{} earned, {} spent, {} held", earned, spent, held);
    if (!traded) books += fmt::format(", {} paid for trades before they were counted", earned - spent - held);
    if (traded ? std::abs(gap) > slack : gap < -slack) throw StepFailure(books);
    fmt::print(stderr, "the books balance: {}\nthe player holds: {}\n", books, Possessions());
}

const StepFamily steps{{"audit", "", Audit}};

}  // namespace
}  // namespace playtest
