/*
 * Moves a capsule over ramps, steps, walls and clutter and checks where it ends up and whether it
 * left the ground, each test at 30, 60 and 144 frames a second. Place puts it somewhere and lets
 * it settle; Walk then moves it frame by frame under gravity and looks for overlaps. Tests that
 * loop over several shapes at one spot switch each off before the next, or the old one would still
 * be in the way.
 */
#include "engine/core/Random.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "tests/support/Blocks.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// A capsule of radius 0.5 on a wide floor, at the frame rate of the parameter.
class CapsuleMoverTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    CapsuleMoverTest() {
        AddBlock({-110, -1, -130}, {110, 0, 130});
        // The centre is 1 above the object's position, so At() gives the height of the feet.
        mover->SetCenter({0, 1, 0});
    }

    void Place(Vec3 position) {
        mover->Object().SetPosition(position);
        Walk({}, 0.2f);
    }

    /// With a character's gravity. Counts the frames in the air, and fails on any that ends inside a solid.
    int Walk(Vec3 velocity, float seconds) {
        const float step = 1.0f / static_cast<float>(GetParam());
        int airborne = 0;
        // Rounds to whole frames: 0.2 seconds at 144 a second is 28.8, so 29 are run.
        for (long frame = std::lround(seconds / step); frame > 0; --frame) {
            // On the ground the fall restarts from -1 each frame instead of building up, which
            // keeps pressing the capsule down. At 30 frames a second that gives -1 - 1 = -2, or
            // 0.067 down in a frame.
            fall = (mover->IsGrounded() ? -1 : fall) - 30 * step;
            mover->Move((velocity + axis::Up * fall) * step);
            if (!mover->IsGrounded()) ++airborne;
            if (Physics::Overlap(mover->WorldShape(), {LayerMask::All(), Triggers::Ignore}).size() > 1) {
                ADD_FAILURE() << "inside a solid at " << At().x << ", " << At().y << ", " << At().z;
                // Stops at the first bad frame, so that one walk reports one failure.
                break;
            }
        }
        return airborne;
    }

    // Compares with the starting point after every short walk, so both trembling and slow creeping
    // are caught.
    void ExpectToStayPut(Vec3 velocity) {
        const Vec3 before = At();
        for (int i = 0; i < 10; ++i) {
            Walk(velocity, 1.0f / 30);
            ASSERT_LT(glm::distance(At(), before), 0.002f);
        }
    }

    Vec3 At() const { return mover->Position(); }

    Ref<CapsuleMover> mover = Add<CapsuleMover>();
    float fall = 0;
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, CapsuleMoverTest, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

TEST_P(CapsuleMoverTest, WalksUpAndDownRampsAtFullPaceWithoutLeavingThem) {
    // The heights are more than 4 times the tangent, because the round end touches the slope
    // uphill of the centre. At 30 degrees the surface is at 2.31, and the radius adds 0.5 * (1 /
    // cos 30 - 1) = 0.08; the small gap kept to solids makes up the rest.
    const std::pair<float, float> heightsAtFour[] = {{10, 0.72f}, {30, 2.40f}, {45, 4.22f}};
    for (const auto& [degrees, height] : heightsAtFour) {
        SCOPED_TRACE(degrees);
        const auto ramp = AddRamp({90, 0, 100}, degrees, 10, 6);
        Place({90, 0, 96});
        // The pace counts along the level: 8 for one second leads from z = 96 to 104, 4 of it on
        // the ramp.
        EXPECT_EQ(Walk({0, 0, 8}, 1), 0);
        EXPECT_LT(glm::distance(At(), {90, height, 104}), 0.03f);
        ExpectToStayPut({});
        EXPECT_EQ(Walk({0, 0, -16}, 0.5f), 0);
        EXPECT_LT(glm::distance(At(), {90, 0, 96}), 0.03f);
        ramp->SetEnabled(false);
    }
}

TEST_P(CapsuleMoverTest, ASteepSlopeIsAWallAndOneSlidesOffIt) {
    for (const float degrees : {55.0f, 70.0f}) {
        SCOPED_TRACE(degrees);
        const auto ramp = AddRamp({0, 0, 0}, degrees, 5, 40);
        Place({0, 0, -2});
        Walk({2, 0, 8}, 1);
        // Only the motion into the slope is lost; the sideways 2 a second is kept in full.
        EXPECT_NEAR(At().x, 2, 0.01f);
        EXPECT_LT(At().y, 0.02f);
        Place({0, 8, 2});
        Walk({}, 2);
        EXPECT_LT(At().y, 0.02f);
        ramp->SetEnabled(false);
    }
}

TEST_P(CapsuleMoverTest, StandsWedgedBetweenTwoSteepSlopes) {
    // Two faces of 60 degrees that meet in a level crease, which holds the capsule above the floor.
    AddRamp({-20, 0, 0}, 60, 3, 40);
    // SetEulerAngles replaces the whole rotation, so the slope is given again along with the half
    // turn that makes the faces meet.
    AddRamp({20, 0, 0}, 60, 3, 40)->Object().SetEulerAngles({-60, 180, 0});
    Place({0, 3, 0});
    Walk({}, 0.5f);
    EXPECT_GT(At().y, 0.5f);
    // Either face alone is too steep to stand on, but the two together count as ground.
    EXPECT_TRUE(mover->IsGrounded());
    ExpectToStayPut({});
}

TEST_P(CapsuleMoverTest, TakesLowStepsAndIsStoppedByHighOnes) {
    for (const float pace : {1.0f, 6.0f, 18.0f}) {
        for (const float height : {0.05f, 0.2f, 0.34f, 0.4f, 0.6f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << height << " high at " << pace);
            const auto step = AddBlock({-5, 0, 0}, {5, height, 10});
            Place({0, 0, -1});
            // The time shrinks as the pace grows, so each walk covers 3, from z = -1 to 2.
            EXPECT_EQ(Walk({0, 0, pace}, 3 / pace), 0);
            if (height < 0.35f) {
                EXPECT_LT(glm::distance(At(), {0, height, 2}), 0.03f);
                EXPECT_EQ(Walk({0, 0, -pace}, 3 / pace), 0);
            }
            // Holds in both cases: after a low step the capsule has walked back to z = -1, and a
            // high one stopped it a radius before the face at z = 0.
            EXPECT_LT(At().y, 0.02f);
            EXPECT_LT(At().z, -0.45f);
            step->SetEnabled(false);
        }
    }
}

TEST_P(CapsuleMoverTest, KeepsToAFlightOfStairsBothWaysAndLeavesACliffLevel) {
    for (int i = 0; i < 8; ++i) AddBlock({-3, 0, 0.6f * i}, {3, 0.3f * (i + 1), 8});
    Place({0, 0, -1});
    EXPECT_EQ(Walk({0, 0, 8}, 1), 0);
    EXPECT_LT(glm::distance(At(), {0, 2.4f, 7}), 0.03f);
    EXPECT_EQ(Walk({0, 0, -8}, 1), 0);

    Place({0, 2.5f, 7});
    // Walks on in small pieces until one has a frame in the air. The height is then checked at the
    // very edge, where the capsule must begin to fall and not be pulled down.
    while (Walk({0, 0, 8}, 1.0f / 30) == 0) {
    }
    EXPECT_GT(At().y, 2.25f);
}

TEST_P(CapsuleMoverTest, SlidesAlongAWallOfSeveralBlocksWithoutCatching) {
    // The blocks lie flush, 2 long each, so the capsule passes a seam every 2 units.
    for (int i = 0; i < 10; ++i) AddBlock({1, 0, 2 * i - 2}, {2, 3, 2 * i});
    Place({0, 0, 0});
    Walk({6, 0, 6}, 2);
    EXPECT_LT(glm::distance(At(), {0.5f, 0, 12}), 0.03f);
}

TEST_P(CapsuleMoverTest, ComesToRestInCorners) {
    for (const float halfAngle : {15.0f, 45.0f, 70.0f}) {
        SCOPED_TRACE(halfAngle);
        const auto corner = SceneObject::Create("Corner");
        for (const float side : {-1.0f, 1.0f}) {
            const auto wall = AddBlock({-0.05f, -3, -20}, {0.05f, 3, 20}, corner);
            wall->Object().SetEulerAngles({0, side * halfAngle, 0});
        }
        Place({0.5f, 0, -6});
        Walk({0.5f, 0, 8}, 2);
        // The centre stays 0.56 from the middle of each wall: 0.05 of wall, 0.5 of radius and a
        // gap of 0.01. At 45 degrees that puts it 0.56 / 0.707 = 0.79 before the corner.
        EXPECT_NEAR(At().z, -0.56f / std::sin(glm::radians(halfAngle)), 0.02f);
        ExpectToStayPut({0.5f, 0, 8});
        corner->SetActive(false);
    }
}

TEST_P(CapsuleMoverTest, NeverLeavesAClutteredRoomWithThinWalls) {
    for (const float side : {-6.0f, 6.0f}) {
        AddBlock({side, 0, -7}, {side + 0.01f, 50, 7});
        AddBlock({-7, 0, side}, {7, 50, side + 0.01f});
    }
    for (int i = 0; i < 12; ++i) {
        const Vec3 at = Flat(Random::InsideUnitSphere()) * 7.0f + axis::Up * Random::Range(0.0f, 2.5f);
        AddBlock(at - 0.8f, at + 0.8f)->Object().SetEulerAngles(Random::InsideUnitSphere() * 90.0f);
    }
    Make(R"({"position": [3, 0, 3], "components": {"SphereCollider": {"radius": 1.5}}})");
    Place({0, 8, 0});
    // A failure inside Walk does not end the test, so the loop looks for it.
    for (int dash = 0; dash < 150 && !HasFailure(); ++dash) {
        // Every fifth dash is ten times as fast. At 30 frames a second it can cover up to 5 in a
        // frame, while the walls are 0.01 thick.
        Walk(Random::InsideUnitSphere() * (dash % 5 == 0 ? 150.0f : 15.0f) * Vec3(1, 0.3f, 1), 0.2f);
        // The walls' inner faces are about 6 from the middle; less the radius that is 5.5, with
        // 0.02 to spare.
        ASSERT_LT(std::max(std::abs(At().x), std::abs(At().z)), 5.52f);
        ASSERT_GT(At().y, 0);
    }
}

TEST_P(CapsuleMoverTest, ComesOutOfASolidThatAppearsAroundIt) {
    // This wall is only 0.1 from the capsule, so the way out towards positive z is closed.
    AddBlock({-9, 0, 0.6f}, {9, 9, 0.7f});
    const std::pair<Vec3, Vec3> solids[] = {
        {{-5, 0, -0.2f}, {5, 4, 0}},        // A barrier whose nearer side is against the wall.
        {{-1, 0, -1}, {1, 2, 1}},           // A block.
        {{-4, 1.6f, -4}, {4, 7, 4}},        // The shortest way out leads into the floor.
        {{-4, -0.5f, -4}, {4, 0.3f, 0.5f}}  // A floor that rises.
    };
    for (const auto& [low, high] : solids) {
        Place({0, 0, 0});
        const auto solid = AddBlock(low, high);
        // With no velocity but gravity, the way out has to come from the mover itself.
        Walk({}, 0.2f);
        EXPECT_GT(At().y, 0);
        EXPECT_LT(At().z, 0.1f);
        // The third solid reaches 4 to each side, so leaving it sideways takes about 4.5.
        EXPECT_LT(glm::length(At()), 5);
        solid->SetEnabled(false);
    }
}

TEST_P(CapsuleMoverTest, KnowsWhenSomethingOverheadCutsARiseShort) {
    AddBlock({-2, 2.5f, -2}, {2, 3, 2});
    Place({0, 0, 0});
    mover->Move({0, 0.3f, 0});
    EXPECT_FALSE(mover->IsHeadBlocked());
    mover->Move({1, 0.3f, 0});
    EXPECT_TRUE(mover->IsHeadBlocked());
    // The capsule is 2 tall and stops 0.01 under the block at 2.5, which puts its feet at 0.49.
    EXPECT_NEAR(At().y, 0.49f, 0.001f);
    mover->Move({1, 0, 0});
    EXPECT_FALSE(mover->IsHeadBlocked()) << "not rising";
}

TEST_P(CapsuleMoverTest, PassesTriggersAndOtherLayersAndRidesItsParent) {
    const auto platform = AddBlock({-20, 0, -20}, {20, 1, 20});
    AddBlock({-5, 0, 1}, {5, 5, 2})->SetTrigger(true);
    AddBlock({-5, 0, 3}, {5, 5, 4})->Object().SetLayer(Layer::Named("Barrier"));
    mover->solidLayers = LayerMask::Of({"Default"});
    Place({0, 1, 0});
    // Six moves of 1 go straight through the trigger and the block on the Barrier layer, which
    // solidLayers leaves out.
    for (int i = 0; i < 6; ++i) mover->Move({0, -0.1f, 1});
    EXPECT_NEAR(At().z, 6, 0.001f);

    mover->Object().SetParent(platform->Object());
    // The capsule is carried along by the platform's shift, from (0, 1, 6) to (3, 3, 6), and stays
    // grounded.
    platform->Object().SetPosition(platform->Position() + Vec3(3, 2, 0));
    EXPECT_EQ(Walk({}, 0.1f), 0);
    EXPECT_LT(glm::distance(At(), {3, 3, 6}), 0.02f);
}

}  // namespace
