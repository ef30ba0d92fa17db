/*
 * Drives the cooldown timers, the state machine and the frame delayer by moving the clock or
 * counting frames by hand, then compares the outcome with exact times and frames. The states write
 * what is called on them into the actor that owns the machine, so one string shows the order of
 * creation, entry and exit.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/StateMachineKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;

using Pacing = EngineTest;

TEST_F(Pacing, ATimerIsDueAtFirstNeverCatchesUpAndStandsStillInAPause) {
    auto timer = *FromJsonText<FixedCooldownTimerKVT>("1");
    Advance(5);
    EXPECT_TRUE(timer.CanCall() && timer.Call());
    EXPECT_FALSE(timer.Call());
    Advance(0.9);
    // A second has to pass between two calls: 0.9 s had gone by, the 2 s at scale 0 add nothing,
    // and 0.2 s more make 1.1.
    Time::SetScale(0);
    Advance(2);
    EXPECT_FALSE(timer.Call());
    Time::SetScale(1);
    Advance(0.2);
    EXPECT_TRUE(timer.Call());
}

TEST_F(Pacing, ARandomTimerDrawsEachDelayFromItsRange) {
    auto timer = *FromJsonText<RandomCooldownTimerKVT>("[2, 3]");
    std::vector<float> delays;
    for (int i = 0; i < 100; ++i) {
        timer.ResetNextTime();
        delays.push_back(timer.GetTimeLeft());
    }
    // With 100 draws the extremes have to come within 0.1 of the ends of the range, but not
    // outside it.
    EXPECT_NEAR(std::ranges::min(delays), 2.05, 0.05);
    EXPECT_NEAR(std::ranges::max(delays), 2.95, 0.05);
}

struct Actor : Instance {
    std::string story;
    int frames = 0;
    std::vector<int> decisions;
};

// The machine is told a state by its type, so each letter gives a state of its own.
template <char Name>
struct Telling : BaseStateKVT<Actor> {
    void OnCreated() override { Owner()->story += {'*', Name}; }
    void Enter() override { Owner()->story += {'+', Name}; }
    void Exit() override { Owner()->story += {'-', Name}; }
    void FrameUpdate() override { ++Owner()->frames; }
    void HandleLogic() override { Owner()->decisions.push_back(Owner()->frames); }
};

TEST_F(Pacing, AStateIsMadeOnceAndDecidesEveryEleventhFrame) {
    Actor actor;
    StateMachineKVT<Actor> machine(&actor, 10);
    machine.ChangeState<Telling<'A'>>();
    machine.ChangeState<Telling<'B'>>();
    machine.BackToPrevState();
    machine.ChangeState<Telling<'A'>>();
    // Going back to A, and changing to A while in A, run exit and entry again but add no second
    // "*A".
    EXPECT_EQ(actor.story, "*A+A-A*B+B-B+A-A+A");

    FrameDelayerKVT delayer(10);
    std::vector<int> checks;
    for (int frame = 1; frame <= 33; ++frame) {
        // A switch in mid-count does not restart the count: the next decision still falls on frame
        // 22, not on 25.
        if (frame == 15) machine.ChangeState<Telling<'B'>>();
        machine.FrameUpdate();
        if (delayer.Check()) checks.push_back(frame);
    }
    EXPECT_THAT(actor.decisions, testing::ElementsAre(11, 22, 33));
    EXPECT_THAT(checks, testing::ElementsAre(11, 22, 33));
}

}  // namespace
