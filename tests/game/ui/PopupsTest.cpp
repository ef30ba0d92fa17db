/*
 * Plays through the popups as a player would: each test boots a game, opens screens, taps points
 * on them, and compares what they show with the money, workers and items behind them. Helpers such
 * as Stock and SetMoney prepare the state directly, so a test depends only on the screen it is
 * about. Settle or Advance has to follow a tap or a close before its outcome is read, because
 * screens take some frames to react. EventCount tells how often an action really went through.
 */
#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "game/app/DataManagerKVT.h"
#include "game/economy/Equipment.h"
#include "game/houses/RebirthData.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/CollectionGUIKVT.h"
#include "game/ui/EventGUI.h"
#include "game/ui/GetMoneyGUIPMR.h"
#include "game/ui/PickaxeGUI.h"
#include "game/ui/RebirthGUI.h"
#include "game/ui/SettingGUIKVT.h"
#include "game/ui/StartScreens.h"
#include "game/workers/WorkerDataKVT.h"
#include "tests/support/ScreenTest.h"

namespace {

using Popups = ScreenTest;

TEST_F(Popups, TheRebirthScreenSeesWorkersGotSinceItWasLastOpenAndTakesThemOnce) {
    Boot();
    const auto step = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth();
    const int freeSlots = PlayerHouse()->AvailableCount();
    // Looks the screen up anew on every call, so the same check serves both openings.
    const auto firstIsMissing = [] {
        return In<RebirthGUI>("Step/Workers")->Children()[0]->Find("Missing")->IsActive();
    };
    const auto screen = Open<RebirthGUI>();
    EXPECT_TRUE(firstIsMissing());
    screen->Close();
    Settle();

    for (const auto& worker : step->RequireWorkers) Stock(worker->RareWorkers.front());
    // Twice the price leaves enough for a second rebirth. One rebirth leaves exactly the price,
    // while two would leave nothing, so the money check below would catch a double charge.
    CurrentWorld()->SetMoney(step->RequireMoney * 2);
    Open<RebirthGUI>();
    EXPECT_FALSE(firstIsMissing());

    // The point is taken once, before the first tap, so that the second tap lands on the same spot
    // whatever the first one did to the screen. No frame is asked for in between.
    const Vec2 button = PointOn(In<RebirthGUI>("Step/Rebirth"));
    Tap(button);
    Tap(button);
    Settle();
    EXPECT_EQ(EventCount("rebirth"), 1);
    EXPECT_DOUBLE_EQ(Money(), step->RequireMoney.ToDouble());
    EXPECT_FALSE(PlayerHouse()->HasWorker());
    // The rebirth has emptied the house, so its free slots can be compared directly with the count
    // from the start, plus those the step unlocks.
    EXPECT_EQ(PlayerHouse()->AvailableCount(), freeSlots + step->SlotUnlock);

    // Once every step is owned there is no next one to offer, and the screen has to swap its Step
    // part for Max.
    for (const auto& later : DataManagerKVT::Ins()->Rebirth->Datas) later->SetIsOwned(true);
    Open<RebirthGUI>();
    EXPECT_TRUE(In<RebirthGUI>("Max")->IsActive());
    EXPECT_FALSE(In<RebirthGUI>("Step")->IsActive());
}

TEST_F(Popups, TheRebirthMarksAgreeWithWhatItsButtonTakes) {
    Boot();
    const auto step = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth();
    const auto family = step->RequireWorkers.front();
    // Asking for the same family twice shows whether one worker is counted for both places. With a
    // single rainbow in stock the marks must be {false, true}: the first place is met, the second
    // is not.
    step->RequireWorkers = {family, family};
    CurrentWorld()->SetMoney(step->RequireMoney * 2);
    const auto rainbow = Stock(family->GetRareWorker(WorkerQuality::Rainbow));
    const auto missing = [] {
        std::vector<bool> marks;
        for (const auto& item : In<RebirthGUI>("Step/Workers")->Children()) {
            marks.push_back(item->Find("Missing")->IsActive());
        }
        return marks;
    };

    const auto screen = Open<RebirthGUI>();
    EXPECT_EQ(missing(), (std::vector<bool>{false, true}));
    Tap(In<RebirthGUI>("Step/Rebirth"));
    Settle();
    // There is money enough for two rebirths, so the missing worker alone has to stop this one,
    // and neither the worker nor the money may be touched.
    EXPECT_EQ(EventCount("rebirth"), 0);
    EXPECT_TRUE(rainbow->HasWorker());
    EXPECT_DOUBLE_EQ(Money(), (step->RequireMoney * 2).ToDouble());
    screen->Close();
    Settle();

    // Now three workers fit two places. The normal and the gold one must go and the rainbow one
    // must stay, although it came into the house first.
    const auto normal = Stock(family);
    const auto gold = Stock(family->GetRareWorker(WorkerQuality::Gold));
    Open<RebirthGUI>();
    EXPECT_EQ(missing(), (std::vector<bool>{false, false}));
    Tap(In<RebirthGUI>("Step/Rebirth"));
    Settle();
    EXPECT_EQ(EventCount("rebirth"), 1);
    EXPECT_TRUE(rainbow->HasWorker());
    EXPECT_FALSE(normal->HasWorker() || gold->HasWorker());
}

TEST_F(Popups, ListsClosedWhileTheyAreRevealedAreWholeAndFreshAtTheNextOpening) {
    Boot();
    OpenScreen<EventGUI>();
    OpenScreen<CollectionGUIKVT>();
    // Two frames are enough to start filling the lists but not to finish them, so the closes below
    // interrupt the filling.
    Step(2);
    const auto events = Scenes::FindAll<ListEventView>().at(0);
    const auto cells = Scenes::FindAll<ListWorkerItemKVT>().at(0);
    GUIControllerKVT::Ins()->Close<EventGUI>();
    GUIControllerKVT::Ins()->Close<CollectionGUIKVT>();
    Settle();
    // Guards the premise: if the lists were already full at 4 and 32 items, nothing would have
    // been interrupted and the rest would prove nothing.
    ASSERT_LT(events->UsingItems().size(), 4u);
    ASSERT_LT(cells->UsingItems().size(), 32u);

    // Ownership changes while the screens are closed, so cell 1 shows an income only if reopening
    // refreshes it. Cell 0 is still unowned and keeps its question marks.
    Zorblet(1)->Own();
    Open<EventGUI>();
    Open<CollectionGUIKVT>();
    Advance(1);
    EXPECT_EQ(events->UsingItems().size(), 4u);
    // An assertion that ends the test, because income() indexes the cells without a check of its
    // own.
    ASSERT_EQ(cells->UsingItems().size(), 32u);
    const auto income = [&](int cell) {
        return cells->UsingItems()[cell]->Object().GetComponentInChildren<Label>()->Text();
    };
    EXPECT_EQ(income(0), "?????");
    EXPECT_TRUE(income(1).ends_with("/s"));
}

TEST_F(Popups, TheCameraSliderShowsTheStoredSettingWithoutStoringAnything) {
    Boot();
    int changes = 0;
    DataManagerKVT::Ins()->SetFOVSeting(0.8f);
    // Subscribes after the value is set, so that only changes caused by opening the screen are
    // counted. A slider that reports its initial value as a change would raise the count.
    DataManagerKVT::OnChangeFOV.Add(this, [&] { ++changes; });
    Open<SettingGUIKVT>();
    EXPECT_FLOAT_EQ(Scenes::FindAll<Slider>().at(0)->Value(), 0.8f);
    EXPECT_EQ(changes, 0);
}

TEST_F(Popups, ThePickaxeListOpensWithTheBestOnSaleInItsSecondRow) {
    Boot();
    DataManagerKVT::Ins()->Pickaxes->Datas.at(4)->Unlock();
    Open<PickaxeGUI>();
    const auto rows = In<PickaxeGUI>("List/View/Items")->Children();
    const Rect view = In<PickaxeGUI>("List/View")->GetComponent<RectTransform>()->ScreenRect();
    const auto isInView = [&](int row) {
        return view.Contains(rows[row]->GetComponent<RectTransform>()->ScreenPosition());
    };
    // With pickaxe 4 unlocked the list must be scrolled so that row 3 is at the top and row 4
    // second. Row 2 has to be out of view for that.
    EXPECT_FALSE(isInView(2));
    EXPECT_TRUE(isInView(3));

    // The money arrives while the list is open, so the dots must follow it. With so much of it the
    // difference between rows 4 and 5 comes from the lock, not from the price.
    SetMoney(1e30);
    EXPECT_TRUE(rows[4]->Find("Buy/Dot")->IsActive());
    EXPECT_FALSE(rows[5]->Find("Buy/Dot")->IsActive());
    Tap(rows[5]->Find("Buy")->GetComponent<RectTransform>()->ScreenPosition());
    EXPECT_EQ(EventCount("own_pickaxe"), 0) << "the cover of a locked row takes the tap";
}

TEST_F(Popups, FreeMoneyWalksAlongItsRowAndGrowsWithTheBestWorker) {
    Prefs::SetInt("is_rated_app", 1);  // Keeps the rate popup away.
    Boot();
    const auto take = [&] {
        // Starting from zero makes the money afterwards equal to the reward alone.
        SetMoney(0);
        Open<GetMoneyGUIPMR>();
        Tap(In<GetMoneyGUIPMR>("Take"));
        Settle();
        return Money();
    };
    const double base = Zorblet(0)->BonusMoney.ToDouble();
    // Each opening moves one place along the row: the fourth take pays three times the base, and
    // the fifth starts over at one.
    for (const double multiplier : {1.0, 1.5, 2.0, 3.0, 1.0}) EXPECT_NEAR(take(), base * multiplier, 0.01);

    // Closing without taking still uses up a place. The five takes ended on 1, this opening spends
    // the 1.5, and the next one stands at 2.
    Open<GetMoneyGUIPMR>()->Close();
    Settle();
    Zorblet(9)->Own();
    SetMoney(0);
    Open<GetMoneyGUIPMR>();
    Tap(In<GetMoneyGUIPMR>("TakeMore"));
    WatchAd();
    // The 2 is the place in the row and the 3 comes from watching the ad. The bonus is now that of
    // worker 9, the best one owned, instead of worker 0.
    EXPECT_NEAR(Money(), Zorblet(9)->BonusMoney.ToDouble() * 2 * 3, 0.01);
}

TEST_F(Popups, TheStartScreensLeadThroughTheIntroIntoPlay) {
    Boot();
    Tap(Open<HomeGUIKVT>()->Object().Find("Play"));
    ASSERT_TRUE(AdvanceUntil([] { return IsShown("Time for a heist!"); }, 15));
    ASSERT_TRUE(AdvanceUntil(IsOpen<NameGUIKVT>));
    Settle();
    EXPECT_EQ(EventCount("complete_cut_scene"), 1);

    const auto field = In<NameGUIKVT>("Field")->GetComponent<TextInput>();
    EXPECT_THAT(field->Text(), testing::MatchesRegex("Player00[0-9]{3}"));
    // An empty name must not be accepted: Confirm leaves the tutorial closed until there is some
    // text.
    field->SetText("");
    Tap(In<NameGUIKVT>("Confirm"));
    EXPECT_FALSE(IsOpen<TutorialGUIKVT>());
    field->SetText("Robin");
    Tap(In<NameGUIKVT>("Confirm"));
    Settle();
    Tap(In<TutorialGUIKVT>("Go"));
    Open<AgeGUIKVT>();
    Tap(In<AgeGUIKVT>("Age3"));
    Settle();
    EXPECT_FALSE(IsOpen<NameGUIKVT>());
    // Play must go on at normal speed, so a screen that changed the time scale has to have put it
    // back by now.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
