/*
 * Runs a loop of draw, countdown and redraw for worker trades. It starts once both the world and
 * the player's house exist: Refresh fills testData, starts the countdown and updates the guide
 * point, and the countdown calls Refresh again when it reaches zero. Slot changes and finished
 * trades recheck the guide point between draws, since either can change whether an offer can be
 * paid.
 */
#include "game/economy/Trader.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/GuideLines.h"
#include "game/ui/TradeGUI.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<Trader> classes;
}

void Trader::Describe(Fields<Trader>& fields) {
    fields.Add("openButton", &Trader::openButton).Add("timeRefresh", &Trader::timeRefresh);
    fields.Add("indexOffset", &Trader::indexOffset).Add("range", &Trader::range);
    fields.Add("totalRequire", &Trader::totalRequire).Add("totalTradeCount", &Trader::totalTradeCount);
    fields.Add("tutPoint", &Trader::tutPoint);
}

void Trader::OnStart() {
    StartRoutine(IEWaitHouse());
    openButton->OnClickEvent.Add(this, [this] { OpenScreen<TradeGUI>()->SetTrader(this); });
    WorkerSlotKVT::OnUpdateState.Add(this, &Trader::CheckRequirement);
}

void Trader::OnUpdate() {
    if (!Input::WasPressed(Key::L)) return;
    // The running countdown has to end first, because Refresh starts another and two would each
    // trigger their own redraws.
    StopAllRoutines();
    Refresh();
}

Routine Trader::IEWaitHouse() {
    co_await Until([] { return CurrentWorld() && PlayerHouse(); });
    KeepTotalPaidFromTheStart();
    Refresh();
}

void Trader::Refresh() {
    RefreshList();
    StartRoutine(IECountDown());
    CheckRequirement();
}

Routine Trader::IECountDown() {
    float left = timeRefresh;
    do {
        // Clamping at zero lets listeners receive exactly 0 as the last value instead of a
        // negative remainder.
        left = std::max(left - Time::RealDelta(), 0.0f);
        OnUpdateTime(left);
        co_await EndOfFrame();
    } while (left > 0);
    Refresh();
}

void Trader::RefreshList() {
    const auto& ladder = CurrentWorld()->Workers->Datas;
    const auto pickaxe = DataManagerKVT::Ins()->Pickaxes->GetLastOwn();
    // The first argument is a floor that keeps early draws off the lowest rungs. With totalRequire
    // 3, totalTradeCount 3, luck 4 and indexOffset 1, the middle is max(6, 5) = 6.
    const int center = std::max(totalRequire + totalTradeCount, (pickaxe ? pickaxe->Luck : 0) + indexOffset);
    const auto [lowest, highest] = GetRange(static_cast<int>(ladder.size()), center, range);
    std::vector<int> rungs(highest - lowest + 1);
    std::iota(rungs.begin(), rungs.end(), lowest);

    testData.clear();
    for (int i = 0; i < totalTradeCount; ++i) {
        const auto worker = ladder.at(ListExtensionKVT::PopRandomElement(rungs));
        const auto reward = ListExtensionKVT::RandomElement(worker->RareWorkers);
        // A reward needs totalRequire workers below it: with 3 required, index 2 would ask for
        // index -1, while index 3 just reaches 0. A skipped draw is not repeated, so a refresh can
        // yield fewer than totalTradeCount offers.
        if (!reward || reward->Index < totalRequire) continue;
        testData.push_back({reward->Income * 3, reward, GetRequireTrade(*reward)});
    }
    OnUpdateList();
}

// Near an end the window slides instead of shrinking. For 10 entries and reach 2, center 5 gives 3
// to 7, center 1 gives 0 to 4, and center 9 gives 5 to 9. A list shorter than the window is
// covered whole.
std::pair<int, int> Trader::GetRange(int count, int center, int reach) {
    Log::Info("Get range {0} {1} ", center - reach, center + reach);
    if (center - reach < 0) return {0, std::min(count - 1, 2 * reach)};
    if (center + reach >= count) return {std::max(0, count - 1 - 2 * reach), count - 1};
    return {center - reach, center + reach};
}

std::vector<Ref<WorkerDataKVT>> Trader::GetRequireTrade(const WorkerDataKVT& reward) const {
    std::vector<Ref<WorkerDataKVT>> required;
    for (int below = 1; below <= totalRequire; ++below) {
        required.push_back(CurrentWorld()->Workers->Datas.at(reward.Index - below));
    }
    return required;
}

bool Trader::HasCompleteTrade() const {
    return std::ranges::any_of(testData, [](const TradeData& offer) { return offer.MeetRequirement().isMet; });
}

void Trader::CheckRequirement() { HasCompleteTrade() ? tutPoint->Show() : tutPoint->Hide(); }

namespace {
std::string TotalPaidKey() { return "money_traded_" + CurrentWorld()->ID; }
}  // namespace

std::optional<BigNumberKVT> Trader::TotalPaid() {
    if (!Prefs::Has(TotalPaidKey())) return std::nullopt;
    return PlayerPrefsExtension::GetBigNumber(TotalPaidKey());
}

void Trader::KeepTotalPaidFromTheStart() {
    // An existing total is left alone, so running this at every start does not reset it.
    if (!Prefs::Has(TotalPaidKey()) && CurrentWorld()->TotalMoneyEarned().IsZero()) {
        PlayerPrefsExtension::SetBigNumber(TotalPaidKey(), BigNumberKVT::Zero());
    }
}

// The offer is taken by value because the erase below removes its original from testData while the
// comparison still reads the reward.
void Trader::TradeSuccess(TradeData data) {
    Track("trade_success", {{"id", data.RewardWorker->ID}});
    data.SpendRequirement();
    // Where no total is kept, the trade goes through uncounted; starting one here would pass off a
    // partial sum as complete.
    if (const std::optional<BigNumberKVT> paid = TotalPaid()) {
        PlayerPrefsExtension::SetBigNumber(TotalPaidKey(), *paid + data.Price);
    }
    std::erase_if(testData, [&](const TradeData& offer) { return offer.RewardWorker->HasSameID(*data.RewardWorker); });
    Player()->workerCollector->CollectPaid(WorkerKVT::Create(data.RewardWorker));
    CheckRequirement();
}
