#include <cmath>
#include <cstdio>

#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/economy/Trader.h"
#include "game/houses/RebirthData.h"
#include "game/world/WorldDataKVT.h"
#include "tools/playtest/Steps.h"

namespace playtest {
namespace {

/// A purchase that was saved without its price, or a price without its purchase, shows as a gap.
void Audit(Playthrough&, Arguments&) {
    BigNumberKVT spent;
    for (const auto& pickaxe : DataManagerKVT::Ins()->Pickaxes->Datas) {
        if (pickaxe->IsOwned() && !pickaxe->DefaultOwned) spent += pickaxe->Price;
    }
    for (const auto& rebirth : DataManagerKVT::Ins()->Rebirth->Datas) {
        if (rebirth->IsOwned()) spent += rebirth->RequireMoney;
    }
    spent += Trader::TotalPaid();
    const BigNumberKVT held = CurrentWorld()->Money();
    const BigNumberKVT earned = CurrentWorld()->TotalMoneyEarned();
    const std::string books = fmt::format("{} earned, {} spent, {} held", earned, spent, held);
    if (std::abs((earned - spent - held).ToDouble()) > 1e-9 * earned.ToDouble()) throw StepFailure(books);
    fmt::print(stderr, "the books balance: {}\n", books);
}

const StepFamily steps{{"audit", "", Audit}};

}  // namespace
}  // namespace playtest
