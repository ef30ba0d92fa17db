/*
 * Plays input into small scenes and checks what movers, jumps, glides, flight, ladders, force
 * areas and ledge climbs do to the character. Abilities are passed to `Spawn` as JSON members, and
 * their order matters where several movers compete. Tests then steer, press keys or teleport the
 * hero, let time pass, and compare positions, velocities and events. The ledge tests build on the
 * same fixture and keep a reference to the climbing ability.
 */
#include <gmock/gmock.h>

#include "controller/CharacterClimbKVT.h"
#include "controller/EnvironmentForceKVT.h"
#include "controller/GravityAbilities.h"
#include "controller/LadderCheckKVT.h"
#include "controller/MoveAbilities.h"
#include "engine/input/InputFeed.h"
#include "tests/controller/CharacterTest.h"

using namespace engine;
using namespace SimpleCharacter;

namespace {

class AbilitiesTest : public CharacterTest {
protected:
    void PressJump() {
        // The steps after the press give the abilities time to see it before the test goes on.
        InputFeed::KeyPress(Key::Space);
        Step(3);
    }
};

TEST_F(AbilitiesTest, TheFirstEnabledMoverWinsAndWalkingFollowsOnlyTheCamerasYaw) {
    Spawn(
        std::string(R"("CharacterMoveForceKVT": {"direction": [0, 0, -9], "moveSpeed": 3}, "CharacterStandKVT": {},)") +
        Walks);
    // The camera looks straight down and is turned a quarter to the right. Walking must ignore the
    // pitch, so forward becomes +x at the full speed of 8.
    camera->SetEulerAngles({90, 90, 0});
    Steer(0, 1);
    Step();
    // The direction has length 9 but the speed is 3: the length does not count, and the result is
    // -3 along z.
    EXPECT_TRUE(IsNear(hero->MoveDirection, {0, 0, -3}));
    Its<CharacterMoveForceKVT>()->SetEnabled(false);
    Step();
    // The standing mover is now the first enabled one and holds the hero still, although the stick
    // points forward and walking is enabled behind it.
    EXPECT_FALSE(hero->IsMoving());
    Its<CharacterStandKVT>()->SetEnabled(false);
    Step();
    EXPECT_TRUE(IsNear(hero->MoveDirection, {8, 0, 0}));
}

TEST_F(AbilitiesTest, JumpsAreCountedUntilTheGround) {
    Spawn(R"("CharacterJumpKVT": {"maxJumpCount": 2})");
    int jumps = 0;
    std::pair<int, int> shown;
    Its<CharacterJumpKVT>()->OnStartJump.Add(this, [&] { ++jumps; });
    CharacterJumpKVT::OnUpdateJumpCount.Add(this, [&](int count, int most) { shown = {count, most}; });

    // The third press exceeds the maximum of two and must raise no event.
    for (int press = 0; press < 3; ++press) PressJump();
    EXPECT_EQ(jumps, 2);
    EXPECT_EQ(shown, std::pair(2, 2));
    ASSERT_TRUE(AdvanceUntil([&] { return hero->IsGrounded; }));
    EXPECT_EQ(shown, std::pair(0, 2));
    hero->Deactive();
    // A jump asked for while the character is inactive must be neither carried out nor saved up:
    // the total of 3 is the two earlier jumps and the one press after reactivation.
    Its<CharacterJumpKVT>()->Jump();
    hero->Active();
    PressJump();
    EXPECT_EQ(jumps, 3);
}

TEST_F(AbilitiesTest, AGlideCapsOnlyAFallLocksItsGroupAndRunsOut) {
    Spawn(R"("CharacterGlideKVT": {}, "CharacterJumpKVT": {})");
    const auto glide = Its<CharacterGlideKVT>();
    Teleport({0, 30, 0});
    InputFeed::KeyDown(Key::Space);
    Advance(0.2);
    EXPECT_FALSE(glide->IsGliding);
    Advance(1.2);
    // Under a gravity of 30 a free fall would be far faster by now, so exactly -2 is the glide's
    // cap.
    EXPECT_EQ(hero->fallVelocity, -2);
    EXPECT_NEAR(glide->GlidingFill(), 0.5f, 0.02f);

    // A second key of the action is a new press while the first is held.
    Its<CharacterJumpKVT>()->SetMaxJump(5);
    InputFeed::KeyPress(Key::PadA);
    Step(2);
    EXPECT_EQ(hero->fallVelocity, -2);
    Advance(1.3);
    // About half of the glide was left before, and by now it is used up, so the fall speeds up
    // again.
    EXPECT_LT(hero->fallVelocity, -5);
}

TEST_F(AbilitiesTest, LandingEndsAGlideSoThatLaterAbilitiesRunAgain) {
    Spawn(R"("CharacterGlideKVT": {}, "CharacterJumpKVT": {})");
    InputFeed::KeyDown(Key::Space);
    ASSERT_TRUE(AdvanceUntil([&] { return Its<CharacterGlideKVT>()->IsGliding; }));
    ASSERT_TRUE(AdvanceUntil([&] { return hero->IsGrounded; }));
    // The key is still down from the glide, and must be released before a new press can count.
    InputFeed::KeyUp(Key::Space);
    Step();
    PressJump();
    EXPECT_TRUE(hero->IsJumping);
}

TEST_F(AbilitiesTest, FlyingHoversClimbsAndDivesWithoutLanding) {
    Spawn(R"("CharacterFlyKVT": {"velocity": 6}, "CharacterJumpKVT": {})");
    // Releases everything first, so each call describes all the keys held during its one second.
    const auto hold = [&](std::initializer_list<Key> keys) {
        InputFeed::ReleaseAll();
        for (const Key key : keys) InputFeed::KeyDown(key);
        Advance(1);
    };
    hold({Key::V, Key::Digit1});
    hold({Key::Space});
    EXPECT_NEAR(hero->fallVelocity, 6, 0.01f);
    hold({});
    // One second at 6 led up to a height of 6, and a second without keys must not change it.
    EXPECT_NEAR(At().y, 6, 0.15f);
    // Flight counts as grounded even in the air, so the dive back to the floor reports no landing.
    EXPECT_TRUE(hero->IsGrounded);
    hold({Key::LeftCtrl});
    EXPECT_NEAR(hero->fallVelocity, -6, 0.01f);
    EXPECT_TRUE(landings.empty());
    hold({Key::V, Key::Digit2});
    EXPECT_FALSE(hero->disableGravity);
}

TEST_F(AbilitiesTest, ALadderHoldsPushesOffAndLeadsOverItsTop) {
    AddBlock({-3, 0, 2}, {3, 5, 9});
    AddTrigger({-2, 0, 1.9f}, {2, 5, 2}, "Ladder");
    Spawn(std::string(R"("CharacterJumpKVT": {"ladderForce": 7}, "CharacterClimbLadderKVT": {},
        "CharacterMoveLadderKVT": {"moveSpeed": 2},)") +
          Walks);
    Steer(0, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return At().y > 2; }));
    Steer(1, 0);
    Advance(0.5);
    // Half a second sideways at speed 2 gives x = 1. The height holds without input up or down,
    // and the character stays half a unit in front of the wall at z = 2.
    EXPECT_TRUE(IsNear(At(), {1, 2, 1.5f}, 0.1f));

    Steer(0, 0);
    Its<CharacterJumpKVT>()->Jump();
    // The ladder force of 7 acts upwards and away from the wall at once.
    EXPECT_TRUE(IsNear(hero->envForce, {0, 7, -7}));
    ASSERT_TRUE(AdvanceUntil([&] { return hero->IsGrounded; }));
    EXPECT_FALSE(Its<LadderCheckKVT>()->IsClimbingLadder);

    // Run at a low and a high frame rate, because the step over the top must not depend on the
    // length of a frame.
    for (const double rate : {30, 144}) {
        frameSeconds = 1 / rate;
        Teleport({});
        Steer(0, 1);
        ASSERT_TRUE(AdvanceUntil([&] { return At().z > 5; }, 2.2));
        EXPECT_NEAR(At().y, 5, 0.02f);
    }
}

TEST_F(AbilitiesTest, ForceAreasAddUpAndOneCanHoldGravityOff) {
    Spawn(R"("CharacterForceKVT": {})");
    Make(R"({"position": [-3, -0.5, 0.0], "components": {"BoxCollider": {"size": [20, 1.02, 20]},
                                                       "ForceGroundKVT": {"force": 2, "pushFromCenter": true}}})");
    Step(3);
    // The push leads from the block's centre at (-3, -0.5, 0) to the feet near (0, 0.01, 0). The
    // direction (3, 0.51, 0) scaled to length 2 is about (1.97, 0.34, 0).
    EXPECT_TRUE(IsNear(hero->constForce, {1.97f, 0.34f, 0}, 0.03f));

    const auto wind = Make(R"({"layer": "Trigger", "position": [0, 20, 0], "rotation": [0, 90, 0], "components": {
        "SphereCollider": {"radius": 9, "isTrigger": true},
        "ForceDirectionAreaKVT": {"force": 3, "director": "@", "disableGravity": true}}})");
    Make(
        R"({"layer": "Trigger", "position": [0, 20, 0], "components": {"SphereCollider": {"radius": 9, "isTrigger": true},
        "ForcePathAreaKVT": {"force": 4, "path": [[-9, 20, -9], [0, 20, -9], [0, 20, -1]]}}})");
    Teleport({0, 20, 0});
    Step(2);
    const Vec3 before = At();
    Advance(1);
    // The wind, turned by 90 degrees, adds 3 along x, and the last leg of the path adds 4 along z.
    // The height stays the same because the wind area switches gravity off.
    EXPECT_TRUE(IsNear(At() - before, {3, 0, 4}));
    wind->Destroy();
    Step(3);
    // With the wind gone, its share of the force and its hold on gravity must both end, while the
    // path area goes on pushing.
    EXPECT_TRUE(IsNear(hero->constForce, {0, 0, 4}));
    EXPECT_LT(hero->fallVelocity, 0);
}

TEST_F(AbilitiesTest, APathOfOnePointIsRefused) {
    EXPECT_FALSE(Resources::LoadAny(AddContent(R"({"components": {"ForcePathAreaKVT": {"path": [[0, 0, 0]]}}})")));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("two points")));
}

class LedgeTest : public AbilitiesTest {
protected:
    // The doubled braces are escapes for the formatter and reach the JSON as single ones.
    void SpawnClimber(bool disableIfGrounded) {
        Spawn(fmt::format(
            R"("CharacterClimbKVT": {{"graphic": "@./Graphic", "disableIfGrounded": {}, "ClimbConfig": {{"Layer": "Default"}}}},
                             "CharacterJumpKVT": {{}}, {})",
            disableIfGrounded, Walks));
        climb = Its<CharacterClimbKVT>();
    }

    Ref<CharacterClimbKVT> climb;
};

TEST_F(LedgeTest, NeedsBothHandsAGentleTopAndRoomToStand) {
    SpawnClimber(false);
    const auto climbs = [&](const std::function<void(Ref<SceneObject>)>& build) {
        const auto ledge = SceneObject::Create("Ledge");
        build(ledge);
        Teleport({});
        Step();
        const bool started = climb->IsClimbing;
        ledge->Destroy();
        // Gives a climb that has started the time to finish, so that the next case begins with a
        // free character.
        Advance(1.2);
        return started;
    };
    const auto wall = [](float left, float top) {
        // The front at z = 0.52 almost touches the capsule. A left edge of -2 gives both hands a
        // hold, while one of 0 leaves the left hand without any.
        return [=](Ref<SceneObject> ledge) { AddBlock({left, 0, 0.52f}, {2, top, 3}, ledge); };
    };
    // Rising away from the character, with its low edge just clear of the capsule.
    const auto slope = [](float degrees) {
        return [=](Ref<SceneObject> ledge) { AddRamp({0, 1.5f, 0.6f}, degrees, 3, 4, ledge); };
    };
    EXPECT_TRUE(climbs(wall(-2, 2)));
    EXPECT_FALSE(climbs(wall(-2, 2.4f))) << "out of reach";
    EXPECT_FALSE(climbs(wall(-2, 0.9f))) << "below the hands";
    EXPECT_FALSE(climbs(wall(0, 2))) << "one hand only";
    EXPECT_TRUE(climbs(slope(30)));
    EXPECT_FALSE(climbs(slope(41)));
    EXPECT_FALSE(climbs([&](Ref<SceneObject> ledge) {
        wall(-2, 2)(ledge);
        // The roof leaves 1.5 units above the wall's top at 2, too little for the character to
        // stand in.
        AddBlock({-2, 3.5f, 0.6f}, {2, 4, 3}, ledge);
    })) << "under a roof";
}

TEST_F(LedgeTest, AJumpAtAWallEndsWithASoftLandingOnTop) {
    AddBlock({-2, 0, 1}, {2, 2, 4});
    SpawnClimber(true);
    std::string events;
    climb->OnStartClimb.Add(this, [&] { events += "start "; });
    climb->OnFinishClimb.Add(this, [&] { events += "finish"; });
    Steer(0, 1);
    Advance(1);
    // A second of walking against the wall starts nothing, as this climber is set not to climb
    // from the ground.
    EXPECT_EQ(events, "");

    InputFeed::KeyPress(Key::Space);
    ASSERT_TRUE(AdvanceUntil([&] { return climb->IsClimbing; }));
    EXPECT_FALSE(hero->IsActivated());
    EXPECT_FALSE(hero->IsMoving()) << "the mover after the climb must not have run";
    // With the stick still forward, walking would carry the hero beyond the expected end point
    // once the climb is over.
    Steer(0, 0);
    Step(6);
    EXPECT_TRUE(IsNear(At(), {0, 0.3f, 0.69f}, 0.04f));
    Advance(1.2);
    EXPECT_EQ(events, "start finish");
    EXPECT_TRUE(IsNear(At(), {0, 2, 1.39f}));
    // There is a single landing, at a speed of 1 downwards, and not one at the speed of a full
    // fall.
    EXPECT_THAT(landings, testing::ElementsAre(-1));
}

}  // namespace
