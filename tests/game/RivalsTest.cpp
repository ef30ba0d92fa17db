/*
 * Plays out thefts between the player, the bots and the keepers in a running game, by placing
 * characters, tapping world buttons and letting game time pass. The fixture boots before anything
 * else, because the bot and the keeper are looked up in the live scene. A test then sends the bot
 * out or puts a thief near a keeper, waits for a condition with a time limit, and checks houses,
 * tokens and event counts. Some tests start the game again halfway, to see which side of a theft
 * was saved.
 */
#include <map>

#include "engine/core/Prefs.h"
#include "engine/navigation/NavAgent.h"
#include "game/actors/CharacterAnimatorKVT.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/actors/NavmeshAgentControllerKVT.h"
#include "game/actors/PlayerBotKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/actors/WorkerKeeperKVT.h"
#include "game/app/AppRemoteDatasKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/economy/Currencies.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/StealTriggers.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerGenerator.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldManagerKVT.h"
#include "tests/support/GameTest.h"

namespace {

class Rivals : public GameTest {
protected:
    Rivals() {
        Boot();
        bot = GameplayManagerKVT::Ins()->RoomManager->GetBotHouses().front()->OwnerBot;
        keeper = Scenes::Find<WorkerKeeperKVT>();
        AppRemoteDatasKVT::Ins()->ShowShieldPopup = false;
    }

    // Lets the bot steal and locks its own house for 600, longer than the waits of these tests
    // together, so that the lock does not run out in the middle of one. Where the player is the
    // thief, the same lock is the obstacle.
    void SendBotOut() {
        bot->CanSteal = true;
        bot->House->locker->Lock(600);
    }

    bool BotCarries() const { return static_cast<bool>(bot->workerCollector->CollectedWorker); }
    static bool IsBest(const WorkerDataKVT& data) { return data.Index == 31; }

    /// Taps the button that the point shows to a player who stands in it.
    void Press(Ref<WatchAdsButtonKVT> point) {
        // The point itself may lie off the walkable ground, so the player is put on the nearest
        // mesh within 5 of it. The button has to be shown before it can be tapped, hence the short
        // wait after it.
        Teleport(*NavMesh::SamplePosition(point->Position(), 5));
        Advance(0.3);
        Tap(point->Follower()->Object());
        Step(2);
    }

    Ref<PlayerBotKVT> bot;
    Ref<WorkerKeeperKVT> keeper;
};

TEST_F(Rivals, ABotRobsTheTopFloorOnceTheLockHasRunOut) {
    // Slots are unlocked first, so that the last one can hold a zorblet.
    PlayerHouse()->UnlockSlot(16);
    const auto slot = PlayerHouse()->slots.back();
    slot->InitWorker(Zorblet(31));
    PlayerHouse()->locker->Lock(40);
    SendBotOut();
    // 39 of the lock's 40 have passed, so the bot may not have taken anything yet.
    Advance(39);
    EXPECT_TRUE(slot->HasWorker());

    ASSERT_TRUE(AdvanceUntil([this] { return BotCarries(); }, 60));
    // Being this near the slot's own point shows that the bot climbed to it and did not take the
    // zorblet from the floor below.
    EXPECT_LT(glm::distance(bot->Position(), slot->movePoint->Position()), 3.5f);
    Advance(0.3);
    EXPECT_TRUE(IsShown(bot->Name + " is stealing your " + Zorblet(31)->Name));
    ASSERT_TRUE(AdvanceUntil([this] { return !BotCarries(); }, 60));
    EXPECT_TRUE(bot->House->HasWorker(IsBest) && slot->CanGetWorker() && !bot->CanSteal);
    // A fresh boot reads the saved state, so the loss must have been saved and not only played out
    // in the scene.
    Boot();
    EXPECT_FALSE(PlayerHouse()->HasWorker());
}

TEST_F(Rivals, ABotWithAFullHouseMakesRoomFirstAndQuittingWhileItCarriesLosesNothing) {
    while (bot->House->HasAvailableSlot()) Stock(Zorblet(0), bot->House);
    // With its house full, the bot has to empty a slot before it brings this one home. One free
    // slot while it carries shows that it made room for exactly one. The boot comes before the
    // delivery, so the zorblet must still belong to the player.
    Stock(Zorblet(31));
    SendBotOut();
    ASSERT_TRUE(AdvanceUntil([this] { return BotCarries(); }, 90));
    EXPECT_EQ(bot->House->AvailableCount(), 1);
    Boot();
    EXPECT_TRUE(PlayerHouse()->HasWorker(IsBest));
}

TEST_F(Rivals, ThePlayerBreaksALockAndStealsForTokens) {
    SendBotOut();
    // Opening the lock costs 3 of the 20 tokens, which leaves 17. The prize then costs 1 if it is
    // Normal, leaving 16, and 3 otherwise, leaving 14.
    AdsTokenManager::Ins()->SetWatchCount(20);
    const auto slot = bot->House->GetUsingSlots().front();
    // Kept now, because the slot is empty once the prize is taken.
    const auto prize = slot->Worker()->Data;
    for (const auto& point : bot->House->Object().GetComponentsInChildren<WatchAdsButtonKVT>()) {
        if (point->location == "unlock_house") Press(point);
    }
    EXPECT_FALSE(bot->House->locker->IsLocked());
    EXPECT_EQ(AdsTokenManager::Ins()->WatchCount(), 17);

    Press(slot->Object().GetComponentInChildren<WatchAdsButtonKVT>());
    EXPECT_EQ(AdsTokenManager::Ins()->WatchCount(), prize->Quality == WorkerQuality::Normal ? 16 : 14);
    // Standing in the trigger of the player's own house is what delivers the zorblet. That house
    // is empty, so the prize goes to its first slot.
    Teleport(Flat(PlayerHouse()->Object().GetComponentInChildren<StealTriggerKVT>()->Position()) + axis::Up * 0.5f);
    EXPECT_EQ(PlayerHouse()->slots[0]->Worker()->Data, prize);
    EXPECT_TRUE(slot->CanGetWorker());
    EXPECT_EQ(EventCount("steal_friend_complete"), 1);
}

TEST_F(Rivals, AZorbletPaidForWithTokensIsHomeAfterAQuitOnTheWay) {
    SendBotOut();
    AdsTokenManager::Ins()->SetWatchCount(20);
    const auto slot = bot->House->GetUsingSlots().front();
    // The ID is copied because the slot and its worker belong to the scene that the restart
    // replaces.
    const std::string prize = slot->Worker()->Data->ID;
    for (const auto& point : bot->House->Object().GetComponentsInChildren<WatchAdsButtonKVT>()) {
        if (point->location == "unlock_house") Press(point);
    }
    Press(slot->Object().GetComponentInChildren<WatchAdsButtonKVT>());
    ASSERT_TRUE(Player()->workerCollector->CollectedWorker);
    // Read after both payments, so that the check after the restart catches a refund as well as a
    // second charge.
    const int tokens = AdsTokenManager::Ins()->WatchCount();

    KillAndBoot();
    ASSERT_FALSE(PlayerHouse()->GetUsingSlots().empty());
    EXPECT_EQ(PlayerHouse()->GetUsingSlots().front()->Worker()->Data->ID, prize);
    EXPECT_EQ(AdsTokenManager::Ins()->WatchCount(), tokens);
}

TEST_F(Rivals, AKeeperSparesANewcomerButKnocksOutAThiefWhoCanThenGrabAgain) {
    const auto place = SceneObject::Create("Place");
    place->SetPosition(keeper->PatrolZone->Position());
    const auto drop = WorkerGenerator::Ins()->CreateWorker(Zorblet(0), place);
    drop->Collect();
    Advance(8);
    EXPECT_TRUE(Player()->IsStealing());

    // Nothing else changes between the 8 quiet seconds and the knockout, so it is the tutorial
    // that held the keeper back.
    DataManagerKVT::Ins()->CompleteTutorial();
    ASSERT_TRUE(AdvanceUntil([] { return Player()->IsKnockedOut; }, 15));
    EXPECT_FALSE(drop->BeCollected);
    ASSERT_TRUE(AdvanceUntil([] { return Player()->IsStunning; }, 2));
    // The blow parts thief and loot by more than 3, and the stun has to be over before the player
    // can go back for it.
    EXPECT_GT(glm::distance(Player()->Position(), drop->Position()), 3);
    Advance(1.6);
    EXPECT_FALSE(Player()->IsStunning);

    Teleport(drop->Position());
    Tap(drop->Object().GetComponentInChildren<WorldButtonKVT>()->Follower()->Object());
    EXPECT_TRUE(drop->BeCollected);
    EXPECT_EQ(EventCount("boss_attack_player"), 1);
}

TEST_F(Rivals, AKeeperHitsABotFarOffScreenAndGoesOnPatrolling) {
    keeper = Scenes::FindAll<WorkerKeeperKVT>().back();
    bot->AgentController->SetPosition(keeper->Position() + axis::Right);
    ASSERT_TRUE(AdvanceUntil([this] { return bot->isKnockedOut; }, 10));
    ASSERT_TRUE(AdvanceUntil([this] { return !keeper->IsAttacking; }, 1));
    // An attack that never ended would keep the keeper from its rounds, so both the flag and the
    // state are checked.
    EXPECT_EQ(keeper->stateMachine.CurrentStateName(), "Keeper::PatrolStateKVT");
    EXPECT_TRUE(AdvanceUntil([this] { return !bot->isKnockedOut && bot->AgentController->Agent().IsOnMesh(); }, 3));
}

TEST_F(Rivals, InHalfAnHourNobodyIsStuckOffTheMeshOrFrozen) {
    constexpr int LongestRest = 45;
    CurrentWorld()->SetTotalMoneyEarned({1, 5});
    PlayerHouse()->UnlockSlot(16);
    // Twenty frames a second keep the 1800 seconds down to 36,000 frames.
    frameSeconds = 0.05;
    struct Watch {
        Vec3 place{0};
        int still = 0;
        int helpless = 0;
    };
    // Ordered by instance ID, so that the order of the checks does not depend on where the agents
    // lie in memory.
    std::map<Ref<NavAgent>, Watch,
             decltype([](const auto& a, const auto& b) { return a->InstanceId() < b->InstanceId(); })>
        watches;
    // Looking up a missing key creates its entry with zeroed counters. Agents are gathered once,
    // so one that appears later is not watched.
    for (const auto& agent : Scenes::FindAll<NavAgent>()) watches[agent];

    int robberies = 0;
    for (int second = 0; second < 30 * 60; ++second) {
        // Every free slot is filled again each second, so there is always something to steal. The
        // count includes the first filling of the house, and the rungs go round from 0 to 31: a
        // count of 32 stocks rung 0 again.
        for (; PlayerHouse()->HasAvailableSlot(); ++robberies) Stock(Zorblet(robberies % 32));
        Advance(1);
        for (auto& [agent, watch] : watches) {
            const bool isBusy =
                !agent->IsOnMesh() || agent->GetComponent<CharacterGraphicKVT>()->Animator()->IsDoingAction;
            // Only seconds in a row count: one second on the mesh and out of any action sets this
            // back to 0, and the fifteenth bad one fails.
            watch.helpless = isBusy ? watch.helpless + 1 : 0;
            // The exchange stores the new place and hands back the one of a second ago, so the
            // distance is what the agent covered in that second. Under 0.5 counts as resting: 44
            // such seconds in a row pass, the 45th fails.
            watch.still = glm::distance(std::exchange(watch.place, agent->Position()), agent->Position()) < 0.5f
                              ? watch.still + 1
                              : 0;
            ASSERT_TRUE(watch.still < LongestRest && watch.helpless < 15)
                << agent->Whereabouts() << " at second " << second;
        }
    }
    EXPECT_GT(robberies, 26 + 3);
}

}  // namespace
