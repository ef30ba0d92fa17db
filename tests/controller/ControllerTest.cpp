/*
 * Builds small scenes from blocks, ramps and triggers, puts a character in them and checks where
 * it ends up and what it reports. A typical test spawns the hero, steers or teleports it, steps
 * some frames, then reads its position, its fall speed and the recorded landings. Steering holds
 * until it is set again, even across a teleport, so tests set it to zero before they look at a
 * character at rest. The last tests log the calls that trigger zones receive, frame by frame, to
 * pin down their order.
 */
#include <gmock/gmock.h>

#include "controller/CharacterContacts.h"
#include "controller/MoveAbilities.h"
#include "controller/Platforms.h"
#include "controller/TPSCameraTargetKVT.h"
#include "controller/Zone2DKVT.h"
#include "tests/controller/CharacterTest.h"

using namespace engine;
using namespace SimpleCharacter;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

using ControllerTest = CharacterTest;

TEST_F(ControllerTest, RestsStillAndWalksRampsAndStairsWithoutALanding) {
    AddRamp({0, 0, 2}, 40, 5, 6);
    // The ramp climbs 5 * tan(40°) = 4.195 between z = 2 and z = 7, so this block carries on from
    // its top without a lip.
    AddBlock({-3, 0, 7}, {3, 4.195f, 9});
    // The steps overlap: they share the near edge at z = 9, and each lower one reaches 0.6
    // farther. Their tops go from 3.9 down to 0.3, and the last ends at z = 16.8, short of the z =
    // 20 walked to below.
    for (int i = 0; i < 13; ++i) AddBlock({-3, 0, 9}, {3, 3.9f - 0.3f * i, 9.6f + 0.6f * i});
    Spawn(Walks);
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        Steer(0, 1);
        ASSERT_TRUE(AdvanceUntil([&] { return At().z > 20; }, 3));
        Steer(0, -1);
        ASSERT_TRUE(AdvanceUntil([&] { return At().z < 5; }, 3));
        Steer(0, 0);
        const Vec3 onRamp = At();
        Advance(1);
        EXPECT_TRUE(IsNear(At(), onRamp, 0.001f));
        Steer(0, -1);
        ASSERT_TRUE(AdvanceUntil([&] { return At().z < 0; }, 3));
        EXPECT_THAT(landings, IsEmpty());
    }
}

TEST_F(ControllerTest, LandsOnceWithItsSpeedAndAgainAfterBeingParked) {
    Spawn();
    Teleport({0, 5, 0});
    Advance(2);
    // From the resting speed of 1, a drop of 5 under a gravity of 30 ends at sqrt(1 + 2 * 30 * 5)
    // = 17.3. One frame of gravity is 0.5, which the tolerance covers.
    EXPECT_THAT(landings, ElementsAre(FloatNear(-17.3f, 0.6f)));

    int finishes = 0;
    hero->OnFinishProcess.Add(this, [&] { ++finishes; });
    hero->Deactive();
    hero->AddEnvForce({10, 0, 0});
    Step(40);
    // While parked it still raises the end of its process every frame and loses its push, but the
    // push does not move it.
    EXPECT_EQ(finishes, 40);
    EXPECT_EQ(hero->envForce, Vec3(0));
    EXPECT_TRUE(IsNear(At(), {0, 0, 0}));
    hero->Active();
    Step(5);
    // Waking on the ground counts as a new landing, at the resting speed because it has not
    // fallen.
    EXPECT_THAT(landings, ElementsAre(testing::_, -1));

    Teleport({0, 60, 0});
    Advance(3);
    // Without a limit, a drop of 60 would end at about 60 a second.
    EXPECT_EQ(landings.back(), -40);
}

TEST_F(ControllerTest, AJumpReplacesAFallAndAddsToARise) {
    Spawn();
    hero->SetPosition({0, 20, 0}, FromEuler({30, 70, 10}));
    EXPECT_TRUE(IsNear(hero->Object().EulerAngles(), {0, 70, 0}));
    Advance(0.3);
    const float before = At().y;
    hero->Jump(6);
    // A jump overwrites a downward speed but adds to an upward one, so two in the same frame give
    // 6 and then 12.
    EXPECT_EQ(hero->fallVelocity, 6);
    hero->Jump(6);
    EXPECT_EQ(hero->fallVelocity, 12);
    Step();
    // A frame at 12, less half a frame of gravity.
    EXPECT_NEAR(At().y - before, 0.2f - 0.0042f, 0.0001f);
}

TEST_F(ControllerTest, CrouchesUnderALowRoof) {
    AddBlock({-2, 1.4f, 1}, {2, 2, 3});
    Spawn(Walks);
    Steer(0, 1);
    Advance(1);
    EXPECT_LT(At().z, 1);
    hero->SetCrouch(true);
    Advance(1);
    EXPECT_GT(At().z, 8);
}

TEST_F(ControllerTest, StaysCrouchedUnderALowRoofUntilThereIsRoom) {
    AddBlock({-2, 1.4f, 1}, {2, 2, 3});
    Spawn(Walks);
    hero->SetCrouch(true);
    Teleport({0, 0, 2});
    Step();
    // The wish to stand is given once and has to be remembered: nothing repeats it when the roof
    // ends.
    hero->SetCrouch(false);
    Advance(0.5);
    EXPECT_TRUE(hero->IsCrouching());
    EXPECT_TRUE(IsNear(At(), {0, 0.01f, 2}, 0.001f)) << "not on the roof";

    Steer(0, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return !hero->IsCrouching(); }, 1));
    // The roof ends at z = 3 and the body reaches 0.5 around its centre, so there is room to stand
    // from z = 3.5 on.
    EXPECT_NEAR(At().z, 3.5f + 0.13f, 0.14f) << "within a frame of walking clear of the roof";
    EXPECT_EQ(hero->Controller().Height(), 2);
}

TEST_F(ControllerTest, CastsFollowTheAxesOfTheirObject) {
    const auto tilted = Make(R"({"position": [0, 5, 0], "rotation": [0, 0, 60], "scale": 3})");
    BoxCastConfig config{{.Layer = LayerMask::All(), .Distance = 20, .StartOffset = {0, 2, 0}, .Angle = {90, 0, 0}}};
    // The offset turns with the object but is not scaled: 2 along an axis tilted by 60 degrees
    // lifts the start from 5 to 6. The ray points down that same axis, so it needs 6 / cos(60°) =
    // 12 to reach the floor. The reference also shows what the later RayCast writes, which is how
    // the miss below is read.
    const CastResultData& result = CastExtensionKVT::RayCast(*tilted, config);
    EXPECT_NEAR(result.Hit.distance, 12, 0.001f);
    EXPECT_NEAR(CastExtensionKVT::BoxCast(*tilted, -axis::Up, config).Hit.distance, 5.5f, 0.002f);
    config.Distance = 1;
    CastExtensionKVT::RayCast(*tilted, config);
    EXPECT_FALSE(result.IsHit);
    EXPECT_FALSE(result.Hit.collider);
}

TEST_F(ControllerTest, ASpringLaunchesWithItsForceWhenWalkedOrFallenOnWithNoLanding) {
    AddBlock({-1, -1, 2}, {1, 0.1f, 4})->Object().AddComponent<Spring>();
    Spawn(Walks);
    Steer(0, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return hero->IsJumping; }));
    // Launched at 10 as the frame began, it has already lost a frame of gravity.
    EXPECT_EQ(hero->fallVelocity, 9.5f);

    Steer(0, 0);
    Teleport({0, 2, 3});
    ASSERT_TRUE(AdvanceUntil([&] { return hero->fallVelocity > 0; }));
    EXPECT_NEAR(hero->fallVelocity, 9.5f, 0.01f);
    EXPECT_THAT(landings, IsEmpty());
}

TEST_F(ControllerTest, APlatformCarriesTheCharacterUntilItStepsOff) {
    const auto platform = AddTrigger({-1, 0, -1}, {1, 3, 1});
    platform->AddComponent<MovingZonePKVT>();
    Spawn(Walks);
    // No frame passes between the spawn and this move, so the hero must be riding already. The
    // trigger's centre is at y = 1.5, so the move is purely sideways.
    platform->SetPosition({20, 1.5f, 0});
    Step();
    EXPECT_TRUE(IsNear(At(), {20, 0, 0}));
    Steer(1, 0);
    Advance(0.5);
    EXPECT_EQ(hero->Object().Parent(), camera->Parent());
}

TEST_F(ControllerTest, ADestroyedPlatformLeavesItsRiderWhereItStands) {
    const auto platform = AddTrigger({-1, 0, -1}, {1, 3, 1});
    platform->AddComponent<MovingZonePKVT>();
    Spawn(Walks);
    platform->SetPosition({20, 1.5f, 0});
    Step();
    ASSERT_EQ(hero->Object().Parent(), platform);

    platform->Destroy();
    // The rider is a child of the platform, so it must be released before the platform takes its
    // children with it.
    Step();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Object().Parent(), camera->Parent());
    EXPECT_TRUE(hero->IsActivated());
    EXPECT_TRUE(IsNear(At(), {20, 0, 0}));
    Steer(1, 0);
    Advance(0.5);
    EXPECT_GT(At().x, 23);
}

TEST_F(ControllerTest, AZoneAwayFromTheOriginPullsOntoItsPlaneAndLocksTheView) {
    // Turned by 90 degrees, the zone's 20 units run along world z, from 30 to 50, and its plane is
    // x = 30. The view's yaw is 90 + 180 = 270, the -90 expected below.
    Make(
        R"({"layer": "Trigger", "position": [30, 0, 40], "rotation": [0, 90, 0], "children": {"Look": {"rotation": [10, 180, 0]}},
        "components": {"BoxCollider": {"size": [20, 9, 6], "isTrigger": true},
                       "Zone2DKVT": {"lookDir": "@Look"}, "EnterZone2DTriggerKVT": {"zone": "@"}}})");
    Spawn(std::string(
              R"("CharacterMove2DKVT": {"moveSpeed": 4}, "LockView2D": {"move2DAbility": "@.", "cameraTarget": "@."},
        "TPSCameraTargetKVT": {"followPoint": "@.", "enabled": false},)") +
          Walks);
    const auto pivot = Its<TPSCameraTargetKVT>();
    Teleport({32, 0, 40});
    Step();
    Steer(0, 1);
    Advance(2);
    EXPECT_TRUE(IsNear(At(), {30, 0, 40}));
    EXPECT_TRUE(pivot->isLocked);
    EXPECT_TRUE(IsNear(pivot->Angle(), {10, -90, 0}));

    Steer(1, 0);
    ASSERT_TRUE(AdvanceUntil([&] { return !pivot->isLocked; }));
    // It leaves when its whole body is out: the edge at z = 50 plus the radius of 0.5.
    EXPECT_TRUE(IsNear(At(), {30, 0, 50.5f}, 0.3f));

    AddTrigger({29, 0, 44}, {31, 3, 45})->AddComponent<ExitZone2DTriggerKVT>();
    Teleport({30, 0, 40});
    // The zone has to lock the view again first, or the wait below would end at once.
    Step(2);
    ASSERT_TRUE(AdvanceUntil([&] { return !pivot->isLocked; }));
    EXPECT_TRUE(IsNear(At(), {30, 0, 43.5f}, 0.3f));
}

struct Diary : Component, ICharacterEnterTriggerKVT, ICharacterStayTriggerKVT, ICharacterExitTriggerKVT {
    void OnCharacterStay(CapsuleMover&) override { *text += " stay" + Object().Name(); }
    void OnCharacterEnter(CapsuleMover&) override {
        *text += " enter" + Object().Name();
        if (onEnter) onEnter();
    }
    void OnCharacterExit(CapsuleMover&) override { *text += " exit" + Object().Name(); }

    std::string* text = nullptr;
    std::function<void()> onEnter;
};

/// Zone A lies at x = 10 and zone B at x = 20.
class CharacterTriggerTest : public CharacterTest {
protected:
    Ref<Diary> AddZone(const char* name, float x) {
        const auto zone = AddTrigger({x - 2, 0, -2}, {x + 2, 3, 2});
        zone->SetName(name);
        const auto diary = zone->AddComponent<Diary>();
        diary->text = &text;
        return diary;
    }

    std::string NextFrame() {
        Step();
        return std::exchange(text, "");
    }

    // The zones are members, so they are in the scene before the hero spawns.
    void SetUp() override { Spawn(); }

    std::string text;
    Ref<Diary> a = AddZone("A", 10);
    Ref<Diary> b = AddZone("B", 20);
};

TEST_F(CharacterTriggerTest, StayComesBeforeEnterAndExitsComeLast) {
    Teleport({10, 0, 0});
    EXPECT_EQ(NextFrame(), " stayA enterA");
    EXPECT_EQ(NextFrame(), " stayA");
    Teleport({20, 0, 0});
    EXPECT_EQ(NextFrame(), " stayB enterB exitA");
    b->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(NextFrame(), " exitB");
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(CharacterTriggerTest, AParkedCharacterOnlyLeavesAndADestroyedZoneGetsNoExit) {
    Teleport({10, 0, 0});
    NextFrame();
    hero->Deactive();
    hero->Object().SetPosition({20, 0, 0});
    EXPECT_EQ(NextFrame(), " exitA");
    hero->Active();
    // There is a stay but no enter: B was already counted as occupied while the character was
    // parked in it.
    EXPECT_EQ(NextFrame(), " stayB");
    b->Object().Destroy();
    NextFrame();
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(CharacterTriggerTest, EachColliderCountsUnlessAnEarlierHandlerDisabledIt) {
    // A second collider on the same zone makes its handlers run twice.
    a->Object().AddComponent<SphereCollider>()->SetTrigger(true);
    const auto c = AddZone("C", 10);
    // C lies in the same place as A but is handled later, so by its turn its collider is off and
    // it reports neither enter nor exit.
    a->onEnter = [&] { c->GetComponent<Collider>()->SetEnabled(false); };
    Teleport({10, 0, 0});
    EXPECT_EQ(NextFrame(), " stayA enterA stayA enterA");
    Teleport({});
    EXPECT_EQ(NextFrame(), " exitA exitA");
}

}  // namespace
