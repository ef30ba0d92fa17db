/*
 * Tests what happens to workers in houses: earning, paying with them, merging, stealing and
 * locking, plus the wallet and ad tokens behind these. The fixture boots a game for each test, and
 * the tests act on the slots of the player's house or of the first bot house. Checks on anything
 * that takes time follow an `Advance` or a `Step`. Tests that boot again look slots and data up
 * anew.
 */
#include "engine/core/Prefs.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/economy/Currencies.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/MoneyProducerKVT.h"
#include "game/houses/RebirthData.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/houses/WorkerSlotSaverKVT.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldManagerKVT.h"
#include "tests/support/GameTest.h"

namespace {

class Houses : public GameTest {
protected:
    Houses() { Boot(); }

    static Ref<WorkerHouseKVT> BotHouse() { return GameplayManagerKVT::Ins()->RoomManager->GetBotHouses().front(); }
    static Ref<WorkerKVT> Carried() { return Player()->workerCollector->CollectedWorker; }
    static double Money() { return CurrentWorld()->Money().ToDouble(); }

    template <class T>
    static Ref<T> PartOf(Ref<Component> whole) {
        return whole->Object().GetComponentInChildren<T>(Search::IncludeInactive);
    }
};

TEST_F(Houses, ASlotEarnsEachSecondTimesBothMultipliersAndIsRestoredInAnotherHouse) {
    const double income = Zorblet(2)->Income.ToDouble();
    const double wallet = Money();
    DataManagerKVT::Ins()->MoneyMult = 1.5f;
    GameplayManagerKVT::Ins()->IncomeMultiplier = 2;
    const auto slot = Stock(Zorblet(2));
    Advance(2.5);
    // Three payouts at 1.5 times 2 make 9 incomes; standing at the producer then moves them to the
    // wallet.
    EXPECT_NEAR(slot->GetMoneyEarned().ToDouble(), 9 * income, 1e-6);
    Teleport(slot->moneyProducer->Position());
    EXPECT_NEAR(Money(), wallet + 9 * income, 1e-6);

    Teleport(Vec3{0});
    Advance(1);
    PlayerHouse()->UnlockSlot(1);
    // Another seed gives the player another house on the second boot, so the worker has to come
    // back from the save.
    options.seed = 2;
    Boot();
    EXPECT_EQ(PlayerHouse()->slots[0]->Worker()->Data, Zorblet(2));
    EXPECT_GE(PlayerHouse()->slots[0]->GetMoneyEarned().ToDouble(), 4 * income);
    EXPECT_EQ(PlayerHouse()->AvailableCount(), 10);
}

TEST_F(Houses, EachRequirementNeedsAWorkerOfItsOwnInAnyQuality) {
    Stock(Zorblet(1)->GetRareWorker(WorkerQuality::Gold));
    EXPECT_TRUE(WorkerHouseKVT::CheckWorker({Zorblet(1)}));
    // A Gold variant meets a demand for its family, but one worker cannot meet two demands.
    EXPECT_EQ(WorkerHouseKVT::CheckWorker({Zorblet(1), Zorblet(1)}).message, "You dont have " + Zorblet(1)->Name);
    Stock(Zorblet(1));
    EXPECT_EQ(Requirement::Check({Zorblet(1), Zorblet(1)}, {1, 9}).message, "You dont have enough money");
    Requirement::Pay({Zorblet(1), Zorblet(1)}, {});
    EXPECT_FALSE(PlayerHouse()->HasWorker());
}

TEST_F(Houses, APaymentTakesTheLowestEarnerOfEachFamilyAndNeverAMergingOne) {
    const auto kin = [](WorkerQuality quality) { return Zorblet(1)->GetRareWorker(quality); };
    // The highest earner is stocked first, so a payment that took the first match would take the
    // wrong one. The Diamond goes, as nothing else of its family is there.
    const auto rainbow = Stock(kin(WorkerQuality::Rainbow));
    const auto gold = Stock(kin(WorkerQuality::Gold));
    const auto normal = Stock(Zorblet(1));
    const auto other = Stock(Zorblet(2)->GetRareWorker(WorkerQuality::Diamond));
    Requirement::Pay({Zorblet(1), Zorblet(2)}, {});
    EXPECT_FALSE(normal->HasWorker() || other->HasWorker());
    EXPECT_TRUE(rainbow->HasWorker() && gold->HasWorker());

    // Two of the same family take the two lowest, whatever their order in the house.
    Stock(Zorblet(1));
    Requirement::Pay({Zorblet(1), Zorblet(1)}, {});
    ASSERT_EQ(PlayerHouse()->GetUsingSlots().size(), 1u);
    EXPECT_EQ(PlayerHouse()->GetUsingSlots()[0]->Worker()->Data, kin(WorkerQuality::Rainbow));

    // The lower earner of the house is merging, so the payment passes over it.
    const auto merging = Stock(Zorblet(1));
    Stock(Zorblet(1));
    merging->Merge();
    Advance(0.5);
    ASSERT_TRUE(merging->IsMerging);
    // The answer keeps one place per requirement, with null where no worker is free. The merging
    // slot is passed over although it earns less than the rainbow.
    EXPECT_EQ(WorkerHouseKVT::ClaimWorkers({Zorblet(1), Zorblet(1)}), (WorkerHouseKVT::Slots{rainbow, nullptr}));
    Requirement::Pay({Zorblet(1)}, {});
    EXPECT_FALSE(rainbow->HasWorker());
    EXPECT_TRUE(merging->HasWorker());
}

TEST_F(Houses, EveryFloorWithAnOpenSlotShows) {
    const auto hasGroundUnder = [](const Ref<WorkerSlotKVT>& slot) {
        // The ray starts 1 above the slot's point and reaches 1 below it. Triggers are left out,
        // since a zone there would pass for a floor.
        return Physics::Raycast(slot->movePoint->Position() + axis::Up, -axis::Up, 2,
                                {LayerMask::All(), Triggers::Ignore})
            .has_value();
    };
    EXPECT_FALSE(hasGroundUnder(PlayerHouse()->slots[10]));
    PlayerHouse()->UnlockSlot(9);
    EXPECT_EQ(PlayerHouse()->AvailableCount(), 19);
    EXPECT_TRUE(hasGroundUnder(PlayerHouse()->slots[10]) && hasGroundUnder(PlayerHouse()->slots[18]));
    EXPECT_TRUE(AdvanceUntil([] { return IsShown("Unlocked new slots"); }, 2));
}

TEST_F(Houses, AMergingSlotGivesItsWorkerToNobodyAndAWonWorkerIsOwned) {
    const auto gold = Zorblet(0)->GetRareWorker(WorkerQuality::Gold);
    // A merge may fail and leave nothing, so the loop tries until a worker stays, at most 10
    // times. Each round begins with an empty house.
    for (int tries = 0; tries < 10 && !PlayerHouse()->HasWorker(); ++tries) {
        const auto slot = Stock(Zorblet(0));
        EXPECT_FALSE(slot->CanMerge());
        Stock(Zorblet(0));
        slot->Merge();
        Advance(0.5);

        const double wallet = Money();
        // Sale, removal, theft, popping and payment are all refused during the merge, and the
        // wallet shows that the sale paid nothing.
        slot->SellWorker();
        PlayerHouse()->RemoveWorker([](const WorkerDataKVT&) { return true; });
        EXPECT_FALSE(slot->Steal() || slot->PopWorker() || WorkerHouseKVT::CheckWorker({Zorblet(0)}));
        EXPECT_TRUE(slot->HasWorker() && PlayerHouse()->GetStealableSlots().empty());
        EXPECT_EQ(Money(), wallet);
        Advance(2);
    }
    ASSERT_EQ(PlayerHouse()->GetUsingSlots().size(), 1u);
    EXPECT_EQ(PlayerHouse()->GetUsingSlots()[0]->Worker()->Data, gold);
    EXPECT_EQ(gold->OwnCount(), 1);
}

TEST_F(Houses, AMergeCutShortLeavesBothTwinsAndAFinishedOneOnlyItsOutcome) {
    // Slots are found by their saved ID, and `gold` is a function, because `KillAndBoot` replaces
    // the game and earlier references would belong to the old one.
    const auto slotWithID = [](const std::string& id) {
        return *std::ranges::find_if(PlayerHouse()->slots, [&](const auto& slot) { return slot->saver->ID == id; });
    };
    const auto countTwins = [] {
        return PlayerHouse()->CountWorker([](const WorkerSlotKVT& slot) { return slot.Worker()->Data == Zorblet(0); });
    };
    const auto gold = [] { return Zorblet(0)->GetRareWorker(WorkerQuality::Gold); };
    const std::string mergingID = Stock(Zorblet(0))->saver->ID;
    const std::string twinID = Stock(Zorblet(0))->saver->ID;
    Advance(1.5);
    slotWithID(mergingID)->Merge();
    int framesToOutcome = 0;
    // Counts the frames of a whole merge, so that the second round can stop one frame short of the
    // outcome.
    for (; slotWithID(mergingID)->IsMerging; ++framesToOutcome) Step();
    KillAndBoot();
    EXPECT_EQ(countTwins(), 0);
    EXPECT_FALSE(slotWithID(twinID)->HasWorker());
    // The outcome is drawn by chance, so both are accepted, as long as the slot and the own count
    // agree.
    const bool isWon = slotWithID(mergingID)->HasWorker();
    EXPECT_TRUE(!isWon || slotWithID(mergingID)->Worker()->Data == gold());
    EXPECT_EQ(gold()->OwnCount(), isWon ? 1 : 0);

    PlayerHouse()->RemoveWorker([](const WorkerDataKVT&) { return true; });
    // The counted frames and the final checks rely on the same two slots being filled in the same
    // order.
    ASSERT_EQ(Stock(Zorblet(0))->saver->ID, mergingID);
    ASSERT_EQ(Stock(Zorblet(0))->saver->ID, twinID);
    // Lets both twins earn some money, which must still be there after the merge is cut short.
    Advance(1.5);
    slotWithID(mergingID)->Merge();
    Step(framesToOutcome - 1);
    ASSERT_TRUE(slotWithID(mergingID)->IsMerging) << "the last frame before the outcome";
    KillAndBoot();
    EXPECT_EQ(countTwins(), 2);
    for (const auto& id : {mergingID, twinID}) {
        EXPECT_GE(slotWithID(id)->GetMoneyEarned().ToDouble(), Zorblet(0)->Income.ToDouble()) << "uncollected money";
        EXPECT_TRUE(slotWithID(id)->CanMerge());
    }
}

TEST_F(Houses, TheMergeButtonShowsTheChanceOfTheWorkersOwnQuality) {
    const auto diamond = Zorblet(0)->GetRareWorker(WorkerQuality::Diamond);
    Stock(diamond);
    Teleport(PartOf<TextButtonPointKVT>(Stock(diamond))->Position());
    Advance(1);
    EXPECT_TRUE(IsShown("30%"));
}

TEST_F(Houses, AStealPressedWhileCarryingTakesNoTokenAndShowsNoAd) {
    AdsTokenManager::Ins()->SetWatchCount(9);
    Player()->Collect(Zorblet(0));
    const auto slot = BotHouse()->GetUsingSlots().front();
    // A bank of 9 could pay with a token, and one of 0 would call for an ad; neither may happen
    // while the player carries a worker.
    for (const int bank : {9, 0}) {
        AdsTokenManager::Ins()->SetWatchCount(bank);
        PartOf<WatchAdsButtonKVT>(slot)->OnClickUIButton();
        Step(5);
        EXPECT_EQ(AdsTokenManager::Ins()->WatchCount(), bank);
        EXPECT_TRUE(slot->HasWorker() && !Application::IsSuspended());
        EXPECT_TRUE(IsShown("Take your zorblet home first!"));
    }
}

TEST_F(Houses, AStolenWorkerThatIsReplacedOrDroppedGoesBackToItsSlot) {
    const auto slot = BotHouse()->GetUsingSlots().front();
    slot->StealWorker();
    // The slot is empty but stays reserved, so that its worker has a place to return to.
    EXPECT_FALSE(slot->HasWorker() || slot->CanGetWorker());
    InputFeed::KeyPress(Key::Q);
    Step(2);
    EXPECT_TRUE(slot->HasWorker() && !Carried());

    slot->StealWorker();
    Player()->Collect(Zorblet(5));
    Step(2);
    EXPECT_TRUE(slot->HasWorker() && !slot->IsStealing);
    EXPECT_EQ(Carried()->Data, Zorblet(5));
}

TEST_F(Houses, RefreshingABotHouseWithNoWorkerToReplaceDoesNothing) {
    for (const auto& slot : BotHouse()->slots) {
        slot->RemoveWorker();
        slot->SetLock(true);
    }
    BotHouse()->RefreshBotWorker({Zorblet(0)});
    EXPECT_FALSE(BotHouse()->HasWorker());
}

TEST_F(Houses, OnlyOneCountdownRunsWheneverTheLockIsRenewed) {
    const auto locker = PlayerHouse()->locker;
    locker->Lock(1);
    // Catches the moment when the time has run out but the lock still holds, where a renewal could
    // start a second countdown.
    ASSERT_TRUE(AdvanceUntil([&] { return locker->timeLock <= 0; }));
    EXPECT_TRUE(locker->IsLocked());
    locker->Lock(10);
    Advance(4);
    locker->Lock(10);
    // 6 seconds remain after 4, and the renewal adds 10. A second countdown running alongside
    // would leave fewer.
    EXPECT_NEAR(locker->timeLock, 16, 0.05);
    Advance(16.1);
    EXPECT_FALSE(locker->IsLocked());
    EXPECT_EQ(locker->lastUnlockTime, 0);
}

TEST_F(Houses, ARecycledFollowerStopsItsFill) {
    AdsTokenManager::Ins()->SetWatchCount(9);
    const auto slots = BotHouse()->GetUsingSlots();
    const auto first = PartOf<WatchAdsButtonKVT>(slots[0]);
    const auto second = PartOf<WatchAdsButtonKVT>(slots[1]);
    CapsuleMover& body = *Player()->GetComponent<CapsuleMover>();
    first->OnCharacterEnter(body);
    const auto follower = first->Follower();
    first->StartFill();
    first->OnCharacterExit(body);
    second->OnCharacterEnter(body);
    ASSERT_EQ(second->Follower(), follower);
    // 0.6 seconds are enough for the fill below, so the first button's fill would have finished
    // within this second had it gone on.
    Advance(1);
    EXPECT_FALSE(Carried());

    second->StartFill();
    Advance(0.6);
    EXPECT_TRUE(Carried());
}

TEST_F(Houses, TokensComeFromTheBankOrOneAdAtATime) {
    struct Case {
        int bank, price;
        bool showsAd, isPaid;
        int left;
    };
    // A bank of 5 pays 3 and keeps 2. With 1 of 3, the ad brings it to 2, too few, so nothing is
    // paid and both stay. With 2 of 3, the ad makes 3, which are spent.
    for (const Case one :
         {Case{5, 3, false, true, 2}, {1, 1, true, true, 0}, {1, 3, true, false, 2}, {2, 3, true, true, 0}}) {
        Advance(3);
        bool isPaid = false;
        AdsTokenManager::Ins()->SetWatchCount(one.bank);
        AdsTokenManager::Ins()->SpendAds(one.price, "steal", {this, [&] { isPaid = true; }});
        if (one.showsAd) WatchAd();
        EXPECT_EQ(isPaid, one.isPaid) << one.bank << " for " << one.price;
        EXPECT_EQ(Prefs::GetInt("unlock_watch_count"), one.left) << one.bank << " for " << one.price;
    }
}

TEST_F(Houses, TheWalletPaysExactlyWhatItHoldsAndNoMore) {
    CurrentWorld()->SetMoney(BigNumberKVT(1500));
    // The refused payment must take nothing, or the exact one below would fail.
    EXPECT_FALSE(CurrentWorld()->Spend(BigNumberKVT(1501)));
    Advance(0.3);
    EXPECT_TRUE(IsShown("NOT ENOUGH MONEY!"));
    EXPECT_TRUE(CurrentWorld()->Spend(BigNumberKVT(1500)));
    EXPECT_EQ(Prefs::GetString("money_village"), "0|0");
}

}  // namespace
