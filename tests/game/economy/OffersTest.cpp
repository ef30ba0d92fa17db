/*
 * Checks when boosters, gifts and free money are offered, and what a purchase takes and gives, in
 * a booted game. Most waits are measured by calling the trigger in every frame until the screen
 * opens, so a result equal to the limit means that it stayed shut. Durations and delays are cut to
 * a few seconds first, and the managers are then driven through their shared instances.
 */
#include "engine/scene/Scenes.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppRemoteDatasKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/app/GameplayTimeKVT.h"
#include "game/economy/BonusMoneyManagerPMR.h"
#include "game/economy/Boosters.h"
#include "game/economy/Currencies.h"
#include "game/economy/GetWorkerPointPMR.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/ui/GetMoneyGUIPMR.h"
#include "game/ui/GiftGUITJV.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "services/ads/AdManager.h"
#include "tests/support/ScreenTest.h"

namespace {

class Offers : public ScreenTest {
protected:
    Offers() { Boot(); }

    // Changes the loaded booster itself and not a copy. The shield test drops the result and
    // counts on the manager's load of the same path to give this object.
    static Ref<BoosterPMR> Booster(const std::string& id, int seconds) {
        const auto booster = Resources::Load<BoosterPMR>("Datas/Boosters#" + id);
        booster->TimeUse = seconds;
        return booster;
    }

    /// The game seconds until `Screen` opens, if `nudge` is called in every frame; or `limit`.
    template <class Screen>
    double SecondsUntil(const std::function<void()>& nudge, double limit) {
        const double start = Time::Now();
        // The nudge runs before the check, so a screen that it opens is seen in the same frame.
        const auto isOpen = [&] {
            nudge();
            return IsOpen<Screen>();
        };
        return AdvanceUntil(isOpen, limit) ? Time::Now() - start : limit;
    }
};

TEST_F(Offers, ABoosterRunsOnGameTimeAndEndsWithItsFirstRun) {
    const auto income = Booster("income", 3);
    BoosterManagerPMR::Ins()->UseBooster(income, "map");
    Step(2);
    EXPECT_TRUE(IsShown("00:03"));
    Advance(2);
    // This second use comes 2 seconds into a run of 3 and must not prolong it. The 2 seconds at
    // scale 0 do not count, and the last 1.1 bring the total to 3.1, past the first run's end. Had
    // the run been restarted, income would still be doubled.
    BoosterManagerPMR::Ins()->UseBooster(income, "popup");
    Time::SetScale(0);
    Advance(2);
    EXPECT_EQ(GameplayManagerKVT::Ins()->IncomeMultiplier, 2);
    Time::SetScale(1);
    Advance(1.1);
    EXPECT_EQ(GameplayManagerKVT::Ins()->IncomeMultiplier, 1);
    EXPECT_FALSE(BoosterManagerPMR::Ins()->IsBoosting(*income));
}

TEST_F(Offers, EachRefusedShieldLengthensTheWaitAndATakenOneResetsIt) {
    Booster("shield", 1);
    // The delays are short enough to follow: 2 at first, 2 + 1 = 3 after one refusal, 2 + 2 = 4
    // after two, and 2 again once a shield is taken. The first offer comes at once.
    Make(R"({"components": {"BoosterManagerPMR": {
        "shieldBooster": "Datas/Boosters#shield", "baseShieldDelay": 2, "increaseShieldDelay": 1}}})");
    const auto wait = [&] { return SecondsUntil<GiftGUITJV>([] { BoosterManagerPMR::Ins()->ShowShield(); }, 10); };
    const auto closed = [&] { return AdvanceUntil([] { return !IsOpen<GiftGUITJV>(); }); };

    EXPECT_NEAR(wait(), 0, 0.3);
    ASSERT_TRUE(closed()) << "left alone, it closes although the game is paused";
    // Letting the popup run out counts as a refusal, just like the tap on the button below.
    EXPECT_NEAR(wait(), 3, 0.3);
    Settle();
    Tap(In<GiftGUITJV>("NoThanks"));
    ASSERT_TRUE(closed());
    EXPECT_NEAR(wait(), 4, 0.3);
    EXPECT_EQ(EventCount("use_booster"), 0);

    Settle();
    Tap(In<GiftGUITJV>("Accept"));
    WatchAd();
    EXPECT_TRUE(Player()->IsUsingShield);
    ASSERT_TRUE(closed());
    EXPECT_NEAR(wait(), 2, 0.3);
}

TEST_F(Offers, AGiftThatIsClosedOrPaidInDiamondsStopsCountingDown) {
    int gifts = 0;
    int lateCloses = 0;
    HardCurrencyManager::Ins()->SetQuantity(5);
    for (const bool pays : {false, true}) {
        const auto popup = Open<GiftGUITJV>();
        popup->SetInfor("cake", "Cake", "", 1, {}, {this, [&] { ++gifts; }});
        if (pays) {
            In<GiftGUITJV>("Diamonds")->GetComponent<SpendDiamondButton>()->Click();
        } else {
            Tap(popup->Object().Find("Safe/Panel/Close"));
        }
        // The callback is set only after the popup was closed or paid for, so a countdown that
        // still ran would show up here within the 7 seconds.
        popup->OnClose({this, [&] { ++lateCloses; }});
        Advance(7);
        // Taken off again, so that what the popup does later is not counted.
        popup->OnClose({});
    }
    // Only the round that pays brings the gift.
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(lateCloses, 0);
}

TEST_F(Offers, FreeMoneyComesToAWalkingPlayerAfterTwoDeliveriesAndKeepsItsDistance) {
    auto& pacing = API::AdManager::Ins()->RemoteSettings;
    // With no pacing from the interstitials, only the offer's own delay of 4 is left to measure.
    pacing.TimeBetweenShowFull = pacing.TimeDelayInterAfterAOA = 0;
    AppRemoteDatasKVT::Ins()->UseRate = false;
    AppRemoteDatasKVT::Ins()->TimeDelayShowGetMoney = 4;
    // Called after the settings are written, so that the manager works with the new values.
    BonusMoneyManagerPMR::Ins()->OnFetchComplete();
    API::AdManager::Ins()->ResetTimeShowFull();
    const auto walk = [&] { return SecondsUntil<GetMoneyGUIPMR>([] { PlayerKVT::OnMove.Raise(); }, 6); };
    const auto close = [&] {
        GUIControllerKVT::Ins()->Close<GetMoneyGUIPMR>();
        Settle();
    };

    // Without two deliveries even a walking player gets no offer, and the whole limit passes.
    EXPECT_EQ(walk(), 6);
    DataManagerKVT::Ins()->SetStealCount(2);
    // Two deliveries are not enough either while the player stands still.
    EXPECT_EQ(SecondsUntil<GetMoneyGUIPMR>([] {}, 2), 2);
    EXPECT_LT(walk(), 1.1);
    close();
    EXPECT_NEAR(walk(), 4, 0.6);
    close();

    // One second past ten minutes, so the delay of 4 no longer applies.
    GameplayTimeKVT::Ins()->SetPlayTime(601);
    EXPECT_LT(walk(), 1.1) << "after ten minutes only the interstitials' own pacing holds it back";
    close();
    // Now the interstitials' pacing alone keeps the offer away.
    pacing.TimeBetweenShowFull = 1000;
    EXPECT_EQ(walk(), 6);
}

TEST_F(Offers, TheOfferPointSellsNothingToFullHandsAndWhatItSellsIsKeptOnTheWayHome) {
    const auto point = Scenes::FindAll<GetWorkerPointPMR>().at(0);
    const auto watchButton = point->Object().Find("Button")->GetComponent<WatchAdsButtonKVT>();
    const auto diamondButton = point->Object().Find("Diamonds")->GetComponent<HardCurrencyBuyPoint>();
    const auto carried = [] { return Player()->workerCollector->CollectedWorker; };
    // The button must accept the click, so that it is the full hands and not a disabled button
    // that stop the sale.
    diamondButton->SetInteractable(true);
    HardCurrencyManager::Ins()->SetQuantity(99);
    Player()->Collect(Zorblet(2));
    const Ref<WorkerKVT> held = carried();
    // With 9 tokens the point could take payment at once, with 0 it could not. Both must be turned
    // down before anything is spent or the game is suspended.
    for (const int bank : {9, 0}) {
        AdsTokenManager::Ins()->SetWatchCount(bank);
        watchButton->OnClickUIButton();
        diamondButton->OnClickUIButton();
        Step(5);
        EXPECT_EQ(AdsTokenManager::Ins()->WatchCount(), bank);
        EXPECT_EQ(HardCurrencyManager::Ins()->Quantity(), 99);
        EXPECT_FALSE(Application::IsSuspended());
        EXPECT_EQ(carried(), held);
        EXPECT_TRUE(IsShown("Take your zorblet home first!"));
    }

    // Empty hands are what the sale needs, so the same click now goes through.
    Player()->workerCollector->Clear();
    AdsTokenManager::Ins()->SetWatchCount(9);
    watchButton->OnClickUIButton();
    Step();
    ASSERT_TRUE(carried());
    const std::string bought = carried()->Data->ID;
    // Taken after the payment: the restart must bring the zorblet home and leave this balance as
    // it is.
    const int bank = AdsTokenManager::Ins()->WatchCount();
    EXPECT_LT(bank, 9);
    KillAndBoot();
    EXPECT_FALSE(carried());
    EXPECT_TRUE(PlayerHouse()->HasWorker([&](const WorkerDataKVT& data) { return data.ID == bought; }));
    EXPECT_EQ(AdsTokenManager::Ins()->WatchCount(), bank);
}

}  // namespace
