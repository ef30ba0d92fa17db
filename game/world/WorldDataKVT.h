#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/BaseDataKVT.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/ListBaseDataKVT.h"
#include "game/Prelude.h"
#include "game/app/PlayerPrefKeysKVT.h"
#include "services/analytics/IAnalytics.h"

class ListEventData;
class ListWorkerDataKVT;
class WorkerDataKVT;
class WorkerKVT;

/// One map with its workers and its wallet. `Name` is the name of its scene. The wallet lives in the store alone.
class WorldDataKVT : public BaseDataKVT {
public:
    static void Describe(Fields<WorldDataKVT>& fields);

    std::string MoneyKey() const { return "money_" + ID; }
    std::string MoneyEarnKey() const { return "money_earned_" + ID; }
    std::string StrengthLevelKey() const { return "strength_level_" + ID; }
    std::string StrengthEXPKey() const { return "strength_exp" + ID; }

    BigNumberKVT Money() const;
    void SetMoney(BigNumberKVT value);
    BigNumberKVT TotalMoneyEarned() const;
    void SetTotalMoneyEarned(BigNumberKVT value);
    /// Pays into the wallet; `quantity` is how many coins fly to the bar.
    void Get(BigNumberKVT value, int quantity);
    /// If the wallet holds less, tells the player so and answers false.
    bool Spend(BigNumberKVT value);
    bool IsEnoughMoney(BigNumberKVT value) const { return Money() >= value; }
    void Earn() {}

    int Level() const;
    void SetLevel(int value);
    void UpLevel();
    void AddLevel() { UpLevel(); }
    API::Parameter StrengthParam() const;
    float GetCarrySpeed(int level, int index) const;

    /// The highest on the ladder that the player has ever owned, or else the lowest.
    Ref<WorkerDataKVT> HighestOwnWorker() const;
    /// The stretch of the ladder, around the player's best, from which bots stock their houses.
    std::vector<Ref<WorkerDataKVT>> BotBuyableWorkers() const;

    static inline Event<BigNumberKVT> OnChangeMoney;
    static inline Event<BigNumberKVT> OnChangeTotalMoney;
    static inline Event<BigNumberKVT, int> OnGetMoney;  ///< The amount added and its number of coins.
    static inline Event<int> OnChangeLevel;

    Ref<WorkerKVT> WorkerPrefab;
    Ref<ListEventData> Events;
    Ref<ListWorkerDataKVT> Workers;     ///< The ladder, lowest first.
    Ref<ListWorkerDataKVT> AllWorkers;  ///< With every variant.
    Ref<ListWorkerDataKVT> LuckyWorkers;
    BigNumberKVT defaultMoney;
    int MinBotGap = 0;
    int MaxBotGap = 0;

    bool CommingSoon = false;
    bool IsNewMode = false;
    bool IsTrending = false;
    std::string Tag;
    float BaseCarrySpeed = 0;
    float CarrySpeedReduce = 1;
    float MaxCarrySpeed = 0;
    float FakeStrengthMult = 1;
};

/// The worlds, and which of them is selected.
class ListWorldDataKVT : public ListBaseDataKVT<WorldDataKVT> {
public:
    static void Describe(Fields<ListWorldDataKVT>& fields);

    std::string SelectedWorldID() const;
    void SetSelectedWorldID(std::string_view id);
    /// None if the stored ID names no world.
    Ref<WorldDataKVT> GetCurrentWorld() const { return GetData(SelectedWorldID()); }
    /// The current world, or else the default one.
    Ref<WorldDataKVT> GetWorldToPlay() const { return GetCurrentWorld() ? GetCurrentWorld() : defaultWorld; }

    Ref<WorldDataKVT> defaultWorld;

private:
    static constexpr std::string_view selected_id_key = PlayerPrefKeysKVT::SELECTED_WORLD_ID;
};

namespace StrengthExt {
constexpr int ToStrength(int level) { return 11 * level + 11; }
}  // namespace StrengthExt
