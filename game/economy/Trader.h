#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/Prelude.h"
#include "game/houses/RebirthData.h"

class TutorialPointKVT;
class WorldButtonKVT;

/// One offer: a rarer worker for workers from the player's house and money.
struct TradeData {
    Verdict MeetRequirement() const { return Requirement::Check(RequireWorkers, Price); }
    void SpendRequirement() const { Requirement::Pay(RequireWorkers, Price); }

    BigNumberKVT Price;
    Ref<WorkerDataKVT> RewardWorker;
    std::vector<Ref<WorkerDataKVT>> RequireWorkers;
};

/// Draws a few offers around the rung of the ladder that the player's luck has reached, anew on a timer.
/// While one can be paid, a guide line leads here.
class Trader : public Component {
public:
    static void Describe(Fields<Trader>& fields);

    /// The indexes within `reach` of `center`, both ends included, shifted to fit a list of `count`.
    static std::pair<int, int> GetRange(int count, int center, int reach);
    /// The workers just below the reward on the ladder, the highest first.
    std::vector<Ref<WorkerDataKVT>> GetRequireTrade(const WorkerDataKVT& reward) const;

    /// Draws new offers, and starts the countdown to the next.
    void Refresh();
    void RefreshList();
    void CheckRequirement();
    bool HasCompleteTrade() const;
    /// Takes the price, withdraws every offer of that reward, and has the player carry it, paid for.
    void TradeSuccess(TradeData data);
    /// All the money that the player has paid for trades in the current world, kept under "money_traded_" + its ID
    /// so that the books can be checked. None for a world that had earned money before the total was kept, whose
    /// trades may have paid what nobody counted.
    static std::optional<BigNumberKVT> TotalPaid();

    void OnStart() override;
    void OnUpdate() override;

    std::vector<TradeData> testData;  ///< The current offers.
    Callback<> OnUpdateList;
    Callback<float> OnUpdateTime;  ///< Seconds to the next draw, each frame.

private:
    /// A world that has earned nothing yet has paid for no trade, so its total can be kept from here on.
    static void KeepTotalPaidFromTheStart();
    Routine IEWaitHouse();
    Routine IECountDown();

    Ref<WorldButtonKVT> openButton;
    float timeRefresh = 300;  ///< Real seconds.
    int indexOffset = 0;      ///< From the luck of the player's best pickaxe to the middle of the draw,
    int range = 0;            ///< and from there to either end.
    int totalRequire = 0;
    int totalTradeCount = 0;
    Ref<TutorialPointKVT> tutPoint;
};
