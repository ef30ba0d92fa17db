/*
 * Boots the game from prepared preferences, device facts, frame lengths and seeds, and checks the
 * state it comes up in. Whatever a test varies is set before the boot, since that is when it takes
 * effect.
 */
#include "engine/core/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "game/app/Picks.h"
#include "game/economy/DayTimeManager.h"
#include "game/economy/EventData.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tests/support/GameTest.h"

namespace {

using StartUp = GameTest;

TEST_F(StartUp, AStoredWorldThatDoesNotExistFallsBackToTheDefault) {
    Prefs::SetString("selected_world_id", "atlantis");
    Boot();
    EXPECT_EQ(CurrentWorld()->ID, "village");
    EXPECT_EQ(EventCount("complete_load"), 1);
}

TEST_F(StartUp, QualityAndFrameRateFollowTheDevice) {
    struct Case {
        DeviceFacts device;
        int level, frameRate;
    };
    for (const Case& one : {Case{{3072, 8, 90}, 0, 30}, {{4096, 6, 90}, 0, 40}, {{6001, 7, 90}, 1, 90}}) {
        options.device = one.device;
        // Each case needs a launch of its own to pick up the new device facts.
        Restart();
        Boot();
        EXPECT_EQ(Quality::Level(), one.level);
        EXPECT_EQ(Application::TargetFrameRate(), one.frameRate);
    }
}

TEST_F(StartUp, ALaunchBeginsByDayAndOnlyTheEventCarriesOver) {
    // An index past the end of the list falls back to the last event, while the stored night below
    // is ignored.
    Prefs::SetInt("event_index", 99);
    Prefs::SetInt("vandel_is_day_time", 0);
    Boot();
    DayTimeManager& days = *DayTimeManager::Ins();
    const auto& events = CurrentWorld()->Events->Datas;
    EXPECT_TRUE(days.IsDay());
    EXPECT_EQ(days.CurrentEvent, events.back());

    // The first end of a cycle turns day into night and starts the event. The second brings the
    // next day, goes round from the last event to the first and makes the day count 1.
    days.EndCycle();
    Advance(0.5);
    EXPECT_TRUE(!days.IsDay() && IsShown(events.back()->Name + " started!"));
    EXPECT_EQ(RenderSettings::Current().skybox, events.back()->EnvSettings.Skybox);
    days.EndCycle();
    Advance(0.5);
    EXPECT_EQ(days.CurrentEvent, events.front());
    EXPECT_EQ(Prefs::GetInt("vandel_day_count"), 1);
}

TEST_F(StartUp, OnASlowStartEverySlotHoldsAtMostTheOneWorkerItGives) {
    // At five frames a second the readiness fallback comes while bots are still stocking their houses.
    frameSeconds = 0.2;
    for (int seed = 1; seed <= 25; ++seed) {
        options.seed = seed;
        Boot();
        Advance(10);
        for (const auto& house : Scenes::FindAll<WorkerHouseKVT>()) {
            for (const auto& slot : house->slots) {
                // Counts the workers that really stand under the slot, because a second one would
                // not show in HasWorker.
                const auto standing = slot->Object().GetComponentsInChildren<WorkerKVT>();
                EXPECT_EQ(standing.size(), slot->HasWorker() ? 1u : 0u)
                    << "seed " << seed << ", " << slot->Object().Path();
            }
        }
    }
}

// Asking for 3 out of a list of one gives that one, without repeats.
TEST_F(StartUp, DistinctPicksNeverOutnumberTheirList) { EXPECT_EQ(PickDistinct(std::vector{7}, 3), std::vector{7}); }

}  // namespace
