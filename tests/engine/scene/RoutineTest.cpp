/*
 * Pins down when routines resume, by the frame numbers they note, and what ends them. A routine is
 * made by calling a Runner's method and then started on a host, which may be another component
 * than the one whose method it is. Starting happens in frame 0, and the fixture then steps the
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Each routine notes the frames in which it runs.
class Runner : public Component {
public:
    // The wait is taken by value so that it lives in the coroutine's own frame while suspended.
    Routine IEWait(Wait wait) {
        co_await std::move(wait);
        frames.push_back(Time::Frame());
    }

    Routine IEAfter(Routine inner) {
        co_await std::move(inner);
        frames.push_back(Time::Frame());
    }

    Routine IENothing() { co_return; }

    /// Does something in its second frame, and would go on for ever.
    Routine IEDo(std::function<void()> action) {
        // This wait lets StartRoutine return first, so an action can use the handle that the test
        // stores from it.
        co_await NextFrame();
        action();
        while (true) {
            frames.push_back(Time::Frame());
            co_await NextFrame();
        }
    }

    std::vector<std::int64_t> frames;
};

class Routines : public EngineTest {
protected:
    Ref<Runner> runner = Add<Runner>();
};

TEST_F(Routines, EachWaitKeepsItsOwnClock) {
    Time::SetScale(0.5f);
    runner->StartRoutine(runner->IEWait(Seconds(0.5f)));
    runner->StartRoutine(runner->IEWait(RealSeconds(0.5f)));
    runner->StartRoutine(runner->IEWait(Until([] { return Time::Frame() == 7; })));
    runner->StartRoutine(runner->IEWait(Until([] { return true; })));
    EXPECT_TRUE(runner->frames.empty());
    Advance(2);
    // At 60 frames a second, half a real second is 30 frames, and half a game second at scale 0.5
    // is 60. A condition that already holds still waits for frame 1.
    EXPECT_THAT(runner->frames, ElementsAre(1, 7, 30, 60));
}

TEST_F(Routines, AnOuterRoutineGoesOnAsItsInnerOneEndsButNeverWithoutSuspending) {
    runner->StartRoutine(runner->IEAfter(runner->IEWait(Seconds(0.1f))));
    runner->StartRoutine(runner->IEAfter(runner->IENothing()));
    EXPECT_TRUE(runner->frames.empty());
    Advance(1);
    // The inner wait of 0.1 seconds ends in frame 6, and its outer routine goes on in that same
    // frame. The empty inner one lets its outer go on in frame 1, not inside StartRoutine.
    EXPECT_THAT(runner->frames, ElementsAre(1, 6, 6));
}

TEST_F(Routines, OneThatEndsItsOwnHostRunsOnlyToItsNextWait) {
    const std::function<void(Runner&)> endings[] = {
        [](Runner& host) { host.Object().SetActive(false); },
        [](Runner& host) { host.StopAllRoutines(); },
        [](Runner& host) {
            // Switching the host back on at once must not revive the routine.
            host.Object().SetActive(false);
            host.Object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        const auto host = Add<Runner>();
        const RoutineHandle handle = host->StartRoutine(host->IEDo([&] { end(*host); }));
        Step(5);
        // The one entry is made after the action, on the way to the next wait, from which the
        // routine does not return.
        EXPECT_EQ(host->frames.size(), 1u);
        EXPECT_TRUE(handle.IsDone());
    }
    // Kept apart from the others because the host is gone afterwards, so its frames can't be read.
    const RoutineHandle handle = runner->StartRoutine(runner->IEDo([&] { runner->Object().Destroy(); }));
    Step(5);
    EXPECT_TRUE(handle.IsDone() && !runner);
}

TEST_F(Routines, OneCanStopItselfAndStartItsSuccessor) {
    RoutineHandle phase;
    phase = runner->StartRoutine(runner->IEDo([&] {
        // Stopping itself doesn't cut the body short: it still notes frame 1 before its next wait.
        // The successor, started in that frame, notes frame 2.
        phase.Stop();
        phase = runner->StartRoutine(runner->IEWait(NextFrame()));
    }));
    Step(5);
    EXPECT_THAT(runner->frames, ElementsAre(1, 2));
}

TEST_F(Routines, OneHostedElsewhereOutlastsHidingButDiesWithItsOwnComponent) {
    const auto guest = Add<Runner>();
    // The body belongs to the guest but the runner hosts it, so hiding the guest doesn't stop it.
    const RoutineHandle handle = runner->StartRoutine(runner->IEAfter(guest->IEDo([] {})));
    guest->Object().SetActive(false);
    Step(2);
    EXPECT_EQ(guest->frames.size(), 2u);
    EXPECT_TRUE(guest->StartRoutine(guest->IEDo([] {})).IsDone());
    // The body writes to the guest's own members, so it can't outlast the guest, and the outer
    // routine waiting for it ends too.
    guest->Object().Destroy();
    Step(3);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, AFailureEndsTheWholeRoutineAndNoOther) {
    runner->StartRoutine(runner->IEAfter(runner->IEDo([] { throw std::runtime_error("oops"); })));
    runner->StartRoutine(runner->IEWait(NextFrame()));
    Step(3);
    // The single entry is the second routine's. The outer one doesn't go on after its inner one
    // has thrown.
    EXPECT_THAT(runner->frames, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Runner (Runner): oops")));
}

}  // namespace
