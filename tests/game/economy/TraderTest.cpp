/*
 * Trades zorblets and money for a rarer one at the trader, then follows the reward home, also
 * through a kill of the game. A trade is set up by replacing the trader's offers, stocking what
 * they ask for and setting the money, and only then opening the screen and tapping its button. The
 * checks after a restart make sure that a paid reward is neither lost nor given twice.
 */
#include "engine/scene/Scenes.h"
#include "game/actors/PlayerKVT.h"
#include "game/economy/Trader.h"
#include "game/houses/MoneyProducerKVT.h"
#include "game/houses/StealTriggers.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/GuideLines.h"
#include "game/ui/TradeGUI.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "tests/support/ScreenTest.h"

namespace {

class Trading : public ScreenTest {
protected:
    Trading() {
        Boot();
        trader = Scenes::FindAll<Trader>().at(0);
    }

    void Visit() { OpenScreen<TradeGUI>()->SetTrader(trader); }
    // The reward is the first rare variant of that rung's zorblet, at a price of 100, and the
    // trader works out which zorblets it requires.
    TradeData Offer(int rung) const {
        const auto reward = Zorblet(rung)->RareWorkers.front();
        return {BigNumberKVT(100), reward, trader->GetRequireTrade(*reward)};
    }

    /// Pays for the offer of that rung, which needs the two rungs below it.
    void TradeFor(int rung) {
        trader->testData = {Offer(rung)};
        Stock(Zorblet(rung - 1));
        Stock(Zorblet(rung - 2));
        // The offer costs 100, so a trade that goes through leaves 50 and a refused one leaves
        // 150.
        SetMoney(150);
        Visit();
        Settle();
        Tap(In<TradeGUI>("Offer/Pay"));
    }

    static Ref<WorkerKVT> Carried() { return Player()->workerCollector->CollectedWorker; }
    static int CountAtHome(const std::string& id) {
        return PlayerHouse()->CountWorker([&](const WorkerSlotKVT& slot) { return slot.Worker()->Data->ID == id; });
    }
    /// After the game is killed and started again, the reward is in that many slots and in no hands.
    void ExpectAtHomeAfterAKill(const std::string& reward, int count) {
        KillAndBoot();
        EXPECT_EQ(CountAtHome(reward), count);
        EXPECT_FALSE(Carried());
    }

    Ref<Trader> trader;
};

using TraderWindow = EngineTest;

TEST_F(TraderWindow, ShiftsToFitTheLadder) {
    // The range includes both ends and spans 3 to either side. Around 1 it would be -2 to 4 and is
    // shifted to 0 to 6, around 18 it would be 15 to 21 and becomes 13 to 19. A ladder of 4 is
    // shorter than the window, so all of it is shown.
    EXPECT_EQ(Trader::GetRange(20, 1, 3), std::pair(0, 6));
    EXPECT_EQ(Trader::GetRange(20, 10, 3), std::pair(7, 13));
    EXPECT_EQ(Trader::GetRange(20, 18, 3), std::pair(13, 19));
    EXPECT_EQ(Trader::GetRange(4, 9, 3), std::pair(0, 3));
}

TEST_F(Trading, TheButtonTradesTheOfferOnShowEvenBeforeTheListIsRevealed) {
    trader->testData = {Offer(4), Offer(5), Offer(6)};
    Visit();
    Settle();
    // Picks the third offer, so that the button is tied to a chosen entry before the list changes
    // under it.
    Tap(In<TradeGUI>("List")->Children()[2]->GetComponent<TradeItem>());

    trader->testData = {Offer(9), Offer(12), Offer(9)};
    // Rung 9 needs 8 and 7, and only 8 is in the house, so the first tap is refused and names the
    // missing one.
    Stock(Zorblet(8));
    SetMoney(150);
    trader->OnUpdateList();
    Tap(In<TradeGUI>("Offer/Pay"));
    Step(3);
    EXPECT_TRUE(IsShown("You dont have " + Zorblet(7)->Name));

    Stock(Zorblet(7));
    EXPECT_TRUE(trader->GetComponent<TutorialPointKVT>()->IsShowing());
    // The tap follows the update without a pause, so it must already act on the new offer.
    trader->OnUpdateList();
    Tap(In<TradeGUI>("Offer/Pay"));
    ASSERT_TRUE(Player()->workerCollector->CollectedWorker);
    EXPECT_EQ(Player()->workerCollector->CollectedWorker->Data, Offer(9).RewardWorker);
    EXPECT_EQ(Money(), 50);
    EXPECT_FALSE(PlayerHouse()->HasWorker());
    EXPECT_FALSE(trader->GetComponent<TutorialPointKVT>()->IsShowing());

    Settle();
    Visit();
    Settle();
    // Rung 9 was listed twice, and only the offer for rung 12 remains.
    EXPECT_EQ(In<TradeGUI>("List")->Children().size(), 1u) << "both offers of that reward are gone";
}

TEST_F(Trading, ARewardWithoutAVariantOrTooLowOnTheLadderIsNotOffered) {
    for (const auto& worker : CurrentWorld()->Workers->Datas) {
        // Even indexes get an empty list and odd ones a single Zorblet(1), which lacks the two
        // rungs below it that a trade asks for.
        worker->RareWorkers.assign(worker->Index % 2, Zorblet(1));
    }
    trader->RefreshList();
    Visit();
    Settle();
    EXPECT_TRUE(IsShown("No offers left"));
    EXPECT_FALSE(In<TradeGUI>("Offer/Pay")->IsActive());
}

TEST_F(Trading, ARewardCutOffOnTheWayHomeStandsInAFreeSlotAndOnlyOnce) {
    TradeFor(9);
    const std::string reward = Carried()->Data->ID;
    ExpectAtHomeAfterAKill(reward, 1);
    EXPECT_EQ(PlayerHouse()->GetUsingSlots().size(), 1u) << "the two that paid are gone";
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Trader::TotalPaid().value().ToDouble(), 100);
    EXPECT_EQ(CurrentWorld()->AllWorkers->GetData(reward)->OwnCount(), 1);

    // A second kill must find the reward already delivered and not hand it out again.
    ExpectAtHomeAfterAKill(reward, 1);
}

TEST_F(Trading, WithNoFreeSlotARewardIsCarriedAgainUntilItIsHome) {
    TradeFor(9);
    const std::string reward = Carried()->Data->ID;
    while (PlayerHouse()->HasAvailableSlot()) Stock(Zorblet(0));
    // The trade freed two slots, and filling the house again leaves the reward nowhere to stand
    // after the restart, so it goes back into the player's hands.
    Step();
    KillAndBoot();
    ASSERT_TRUE(Carried());
    EXPECT_EQ(Carried()->Data->ID, reward);
    EXPECT_TRUE(Carried()->BeStealed);
    EXPECT_EQ(CountAtHome(reward), 0);

    // Selling one zorblet makes the room that the delivery needs.
    PlayerHouse()->GetUsingSlots().front()->SellWorker();
    Teleport(Flat(PlayerHouse()->Object().GetComponentInChildren<StealTriggerKVT>()->Position()) + axis::Up * 0.5f);
    ASSERT_FALSE(Carried());
    ExpectAtHomeAfterAKill(reward, 1);
}

TEST_F(Trading, ARewardSoldOnTheWayHomeIsGoneForGood) {
    TradeFor(9);
    const std::string reward = Carried()->Data->ID;
    // Read before the sale, while the reward is still in the player's hands. The money afterwards
    // is the 50 left from the trade plus this.
    const double price = Carried()->Data->UpgradePrice.ToDouble();
    Scenes::FindAll<SellWorkerButtonKVT>().at(0)->ClickSell();
    Step();
    ExpectAtHomeAfterAKill(reward, 0);
    EXPECT_EQ(Money(), 50 + price);
}

TEST_F(Trading, ALuckyZorbletThatWasNeverHomeIsStillLost) {
    // Picked up and not traded for, so nothing brings it back after the kill, unlike a reward that
    // was paid for.
    Player()->Collect(Zorblet(3));
    Carried()->StealSuccess();
    Step();
    KillAndBoot();
    EXPECT_FALSE(Carried() || PlayerHouse()->HasWorker());
}

TEST_F(Trading, ATradeWhileCarryingTakesNothingAndSaysWhy) {
    Player()->Collect(Zorblet(2));
    const Ref<WorkerKVT> carried = Carried();
    TradeFor(9);
    Step(3);
    EXPECT_TRUE(IsShown("Take your zorblet home first!"));
    EXPECT_EQ(Carried(), carried);
    EXPECT_EQ(Money(), 150);
    // The two zorblets that TradeFor stocked are still there, and so are the money and the offer.
    EXPECT_EQ(PlayerHouse()->GetUsingSlots().size(), 2u);
    EXPECT_EQ(trader->testData.size(), 1u);
    EXPECT_EQ(Trader::TotalPaid().value().ToDouble(), 0);
}

}  // namespace
