/*
 * Keeps the money, the total earned and the strength level of a world in the preferences, and
 * works out the carry speed and which workers bots may buy. Getters read the stored value on each
 * call, while the setters for money and level store first and raise their event afterwards, so
 * listeners read the new value. Income goes through `Get`, which also adds to the total; `Spend`
 * lowers the money alone. The list type remembers the selected world.
 */
#include "game/world/WorldDataKVT.h"

#include <algorithm>

#include "engine/core/Prefs.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/app/Game.h"
#include "game/economy/EventData.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"

namespace {

const Register<WorldDataKVT, ListWorldDataKVT> classes;

std::string LevelText(int level) { return "level_" + std::to_string(level); }

}  // namespace

void WorldDataKVT::Describe(Fields<WorldDataKVT>& fields) {
    using Self = WorldDataKVT;
    fields.Include<BaseDataKVT>();
    fields.Add("WorkerPrefab", &Self::WorkerPrefab).Add("Events", &Self::Events).Add("Workers", &Self::Workers);
    fields.Add("AllWorkers", &Self::AllWorkers).Add("LuckyWorkers", &Self::LuckyWorkers);
    fields.Add("defaultMoney", &Self::defaultMoney).Add("MinBotGap", &Self::MinBotGap);
    fields.Add("MaxBotGap", &Self::MaxBotGap).Add("CommingSoon", &Self::CommingSoon);
    fields.Add("IsNewMode", &Self::IsNewMode).Add("IsTrending", &Self::IsTrending).Add("Tag", &Self::Tag);
    fields.Add("BaseCarrySpeed", &Self::BaseCarrySpeed).Add("CarrySpeedReduce", &Self::CarrySpeedReduce);
    fields.Add("MaxCarrySpeed", &Self::MaxCarrySpeed).Add("FakeStrengthMult", &Self::FakeStrengthMult);
}

// `defaultMoney` stands in until an amount has been stored.
BigNumberKVT WorldDataKVT::Money() const { return PlayerPrefsExtension::GetBigNumber(MoneyKey(), defaultMoney); }

void WorldDataKVT::SetMoney(BigNumberKVT value) {
    PlayerPrefsExtension::SetBigNumber(MoneyKey(), value);
    OnChangeMoney.Raise(value);
}

BigNumberKVT WorldDataKVT::TotalMoneyEarned() const { return PlayerPrefsExtension::GetBigNumber(MoneyEarnKey()); }

void WorldDataKVT::SetTotalMoneyEarned(BigNumberKVT value) {
    PlayerPrefsExtension::SetBigNumber(MoneyEarnKey(), value);
    OnChangeTotalMoney.Raise(value);
}

void WorldDataKVT::Get(BigNumberKVT value, int quantity) {
    SetMoney(Money() + value);
    SetTotalMoneyEarned(TotalMoneyEarned() + value);
    // Comes last, when both balances already include the value. `quantity` is only passed on to
    // listeners and does not multiply the amount.
    OnGetMoney.Raise(value, quantity);
}

bool WorldDataKVT::Spend(BigNumberKVT value) {
    // Too high a price leaves the money as it is and shows a notice, so callers must look at the
    // result before they hand anything over.
    if (!IsEnoughMoney(value)) {
        Notify("NOT ENOUGH MONEY!");
        return false;
    }
    SetMoney(Money() - value);
    return true;
}

int WorldDataKVT::Level() const { return PlayerPrefsExtension::GetCount(StrengthLevelKey()); }

void WorldDataKVT::SetLevel(int value) {
    Prefs::SetInt(StrengthLevelKey(), value);
    OnChangeLevel.Raise(value);
}

void WorldDataKVT::UpLevel() {
    SetLevel(Level() + 1);
    // The level is read again after the write, so the new one is reported.
    Track("up_strength_level", {{"level", LevelText(Level())}});
}

API::Parameter WorldDataKVT::StrengthParam() const { return {"strength_level", LevelText(Level())}; }

float WorldDataKVT::GetCarrySpeed(int level, int index) const {
    // With a base of 5, a reduce of 10, level 8 and index 3, the speed is 5 + 5 / 10 = 5.5. A
    // level below the index gives less than the base. The cast keeps the fraction, and
    // `MaxCarrySpeed` is not applied here.
    return BaseCarrySpeed + static_cast<float>(level - index) / CarrySpeedReduce;
}

Ref<WorkerDataKVT> WorldDataKVT::HighestOwnWorker() const {
    // Takes the last owned entry as the best, which relies on the list running from lowest to
    // highest. With nothing owned, the first entry stands in.
    const auto best =
        ListExtensionKVT::FindLast(Workers->Datas, [](const auto& worker) { return worker->OwnCount() > 0; });
    return best ? best : ListExtensionKVT::FirstElement(Workers->Datas);
}

std::vector<Ref<WorkerDataKVT>> WorldDataKVT::BotBuyableWorkers() const {
    // The cap keeps the whole window on the ladder. With a last index of 20 and gaps of 1 and 5,
    // owning rung 7 gives 8 to 12, while owning rung 18 lowers the anchor to 15 and gives 16 to
    // 20. This expects `Index` to match the position in the list.
    const int anchor = std::min(HighestOwnWorker()->Index, ListExtensionKVT::LastIndex(Workers->Datas) - MaxBotGap);
    return Workers->Between(anchor + MinBotGap, anchor + MaxBotGap);
}

void ListWorldDataKVT::Describe(Fields<ListWorldDataKVT>& fields) {
    fields.Include<ListBaseDataKVT>();
    fields.Add("defaultWorld", &ListWorldDataKVT::defaultWorld);
}

// Falls back to the default world until a choice is stored, so `defaultWorld` must be set.
std::string ListWorldDataKVT::SelectedWorldID() const { return Prefs::GetString(selected_id_key, defaultWorld->ID); }
void ListWorldDataKVT::SetSelectedWorldID(std::string_view id) { Prefs::SetString(selected_id_key, id); }
