#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "controller/GravityAbilities.h"
#include "controller/Platforms.h"
#include "engine/input/InputFeed.h"
#include "tests/controller/CharacterTest.h"

using namespace engine;
using namespace SimpleCharacter;
using testing::IsEmpty;

namespace {

/// The rates that devices run the game at: a slow phone, a middling one, and displays from 60 to 144.
constexpr double Rates[] = {30, 40, 60, 144};

/// Under a gravity of 30, a launch at 11 a second climbs 121 / 60 and one at 10 climbs 100 / 60.
class FrameRateTest : public CharacterTest {
protected:
    void At(double rate) { frameSeconds = 1 / rate; }
    using CharacterTest::At;

    /// At that rate, from rest on the ground at the origin. The height that it takes off from.
    float JumpAt(double rate) {
        At(rate);
        Teleport({});
        Step(3);
        const float ground = At().y;
        InputFeed::KeyPress(Key::Space);
        return ground;
    }

    /// The highest it gets once it has left the ground and before it is on it again.
    float Peak(double seconds = 3) {
        EXPECT_TRUE(AdvanceUntil([&] { return !hero->IsGrounded; }, 0.5));
        float peak = At().y;
        const bool landed = AdvanceUntil(
            [&] {
                peak = std::max(peak, At().y);
                return hero->IsGrounded;
            },
            seconds);
        EXPECT_TRUE(landed);
        return peak;
    }

    static constexpr const char* Jumps = R"("CharacterJumpKVT": {"jumpForce": 11})";
};

TEST_F(FrameRateTest, AJumpClimbsAsHighAtEveryRate) {
    Spawn(Jumps);
    for (const double rate : Rates) {
        SCOPED_TRACE(rate);
        const float ground = JumpAt(rate);
        EXPECT_NEAR(Peak() - ground, 2.017f, 0.005f);
    }
}

TEST_F(FrameRateTest, AFallLandsAsFastAtEveryRate) {
    Spawn();
    // Each fall starts at the resting speed of 1, and ends 0.01 above the floor.
    const struct {
        float height;
        float landing;
    } falls[] = {{1.25f, -8.684f}, {5, -17.332f}, {20, -34.646f}, {60, -40}};
    for (const double rate : Rates) {
        At(rate);
        for (const auto& fall : falls) {
            SCOPED_TRACE(testing::Message() << rate << " a second, from " << fall.height);
            landings.clear();
            Teleport({0, fall.height, 0});
            ASSERT_TRUE(AdvanceUntil([&] { return !landings.empty(); }, 4));
            EXPECT_NEAR(landings[0], fall.landing, 0.03f);
        }
    }
}

TEST_F(FrameRateTest, AGlideHoldsTheFallForItsTimeAtEveryRate) {
    Spawn(R"("CharacterGlideKVT": {"maxTime": 2, "glideGravity": -2})");
    for (const double rate : Rates) {
        SCOPED_TRACE(rate);
        At(rate);
        Teleport({0, 40, 0});
        InputFeed::KeyDown(Key::Space);
        // 0.05 to reach the speed of a glide, 4 in the 2 s of the glide, and 15.95 in the free fall of the last 0.967
        // s.
        Advance(3);
        EXPECT_NEAR(At().y, 20, 0.01f);
        InputFeed::KeyUp(Key::Space);
        ASSERT_TRUE(AdvanceUntil([&] { return hero->IsGrounded; }));
    }
}

TEST_F(FrameRateTest, APushGoesAsFarAtEveryRate) {
    Spawn();
    for (const double rate : Rates) {
        SCOPED_TRACE(rate);
        At(rate);
        Teleport({});
        Step(3);
        hero->AddEnvForce({10, 0, 0});
        Advance(1);
        // It dies away at 20 a second, each second.
        EXPECT_NEAR(At().x, 2.5f, 0.005f);
    }
}

TEST_F(FrameRateTest, ASpringLaunchesOnceWithItsForceAtEveryRate) {
    AddBlock({-1, -1, 2}, {1, 0.1f, 4})->Object().AddComponent<Spring>();
    Spawn(Walks);
    for (const double rate : {30.0, 60.0, 143.0, 144.0}) {
        SCOPED_TRACE(rate);
        At(rate);
        Teleport({});
        Step(3);
        // Put down from the last bounce, it has landed on the floor.
        landings.clear();
        Steer(0, 1);
        ASSERT_TRUE(AdvanceUntil([&] { return hero->fallVelocity > 0; }, 1));
        Steer(0, 0);
        // From the floor or from the pad, whichever it stands on when the probe first reaches the pad.
        EXPECT_NEAR(Peak(), 1.667f + 0.06f, 0.055f) << "walked on";

        Teleport({0, 2, 3});
        ASSERT_TRUE(AdvanceUntil([&] { return hero->fallVelocity > 0; }, 1));
        // It is launched where the probe finds the pad, up to 0.13 above it.
        EXPECT_NEAR(Peak(), 0.11f + 1.667f + 0.065f, 0.07f) << "fell on";
        EXPECT_THAT(landings, IsEmpty());
    }
}

TEST_F(FrameRateTest, AHeadThatHitsACeilingComesStraightDown) {
    AddBlock({-3, 2.6f, -3}, {3, 3, 3});
    Spawn(Jumps);
    for (const double rate : Rates) {
        SCOPED_TRACE(rate);
        JumpAt(rate);
        // 0.06 s up to the ceiling and 0.2 s down from it.
        EXPECT_LT(Peak(0.3), 0.61f);
    }
}

TEST_F(FrameRateTest, ACharacterMovedInMidAirLandsAndJumpsAgainAtEveryRate) {
    const auto lift = AddBlock({18, -1, -2}, {22, 0, 2});
    Spawn(Jumps);
    // Each takes the character in the rise of a jump and leaves it on the ground at rest, if it lands.
    const struct {
        const char* how;
        Vec3 from;
        std::function<void()> move;
    } moves[] = {
        {"put on the ground", {}, [&] { Teleport({5, 0, 0}); }},
        {"parked, put on the ground and woken",
         {},
         [&] {
             Teleport({9999, 0, 0});
             hero->Deactive();
             Step();
             Teleport({5, 0, 0});
             hero->Active();
         }},
        {"lifted by rising ground",
         {20, 0, 0},
         [&] {
             // It catches up with the rise and stops at a ledge above the top of the jump.
             while (lift->Object().Position().y < 2) {
                 lift->Object().SetPosition(lift->Object().Position() + Vec3{0, 8 * frameSeconds, 0});
                 Step();
             }
         }},
    };
    for (const double rate : {30, 60, 144}) {
        At(rate);
        for (const auto& move : moves) {
            SCOPED_TRACE(testing::Message() << rate << " a second, " << move.how);
            lift->Object().SetPosition({20, -0.5f, 0});
            Teleport(move.from);
            Step(3);
            InputFeed::KeyPress(Key::Space);
            Advance(0.2);
            ASSERT_FALSE(hero->IsGrounded);
            move.move();
            if (!AdvanceUntil([&] { return hero->IsGrounded; }, 0.5)) {
                ADD_FAILURE() << "it never lands";
                continue;
            }
            Step(3);
            const float ground = At().y;
            InputFeed::KeyPress(Key::Space);
            EXPECT_NEAR(Peak() - ground, 2.017f, 0.005f);
        }
    }
}

TEST_F(FrameRateTest, ASlopeTooSteepToWalkCannotBeJumpedUp) {
    const struct {
        float degrees;
        bool isWalkable;
    } slopes[] = {{45, true}, {55, false}, {65, false}, {75, false}};
    for (int i = 0; i < std::ssize(slopes); ++i) {
        const float degrees = slopes[i].degrees;
        AddRamp({10.0f * i, 0, 2}, degrees, 8 / std::tan(glm::radians(degrees)), 4);
    }
    Spawn(std::string(Jumps) + "," + Walks);
    for (const double rate : {30, 60, 144}) {
        At(rate);
        for (int i = 0; i < std::ssize(slopes); ++i) {
            SCOPED_TRACE(testing::Message() << rate << " a second, " << slopes[i].degrees << " degrees");
            Teleport({10.0f * i, 0, 0});
            Steer(0, 1);
            float highest = 0;
            for (int press = 0; press < 20; ++press) {
                InputFeed::KeyPress(Key::Space);
                for (int frame = 0; frame < rate / 2; ++frame) {
                    Step();
                    highest = std::max(highest, At().y);
                }
            }
            Steer(0, 0);
            if (slopes[i].isWalkable) {
                EXPECT_GT(highest, 7.9f);
            } else {
                EXPECT_LT(highest, 3) << "no higher than a jump and a little sliding";
            }
        }
    }
}

TEST_F(FrameRateTest, ACreaseBetweenTwoSteepSlopesHoldsItLikeGround) {
    AddRamp({-5, 0, 0}, 60, 3, 10);
    AddRamp({5, 0, 0}, 60, 3, 10)->Object().SetEulerAngles({-60, 180, 0});
    Spawn(Jumps);
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        At(rate);
        Teleport({0, 3, 0});
        Advance(1);
        ASSERT_TRUE(hero->IsGrounded);
        EXPECT_GT(At().y, 0.5f) << "held above the floor";
        for (int jump = 0; jump < 2; ++jump) {
            Step(3);
            const float crease = At().y;
            InputFeed::KeyPress(Key::Space);
            EXPECT_NEAR(Peak() - crease, 2.017f, 0.005f) << "jump " << jump;
        }
    }
}

}  // namespace
