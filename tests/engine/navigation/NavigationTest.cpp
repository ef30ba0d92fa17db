/*
 * Lays out a small map, bakes a NavSurface over it, and checks sampling, paths, rays and walking
 * agents against known coordinates. The fixture's constructor only places geometry; the tests add
 * the surface themselves, so that some can look at the state before it exists. Tests of movement
 * set destinations and then run frames until a condition holds or the time is up.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "tests/support/Blocks.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// A yard, and north of it (z > 10) a house with a narrow door at x = 0 and a hidden upper floor up a ramp.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        map->AddComponent<NavGeometry>();
        AddBlock({-15, -1, -15}, {15, 0, 30}, map);
        AddBlock({-15, 0, 10}, {-0.9f, 4, 10.5f}, map);
        AddBlock({0.9f, 0, 10}, {15, 4, 10.5f}, map);
        AddBlock({8, 0, -8}, {14, 6, -2}, map);
        // A slope of 26.565 degrees rises 1 in 2, so from z = 14 the ramp reaches y = 5 at z = 24,
        // level with the top of the upper floor.
        AddRamp({10, 0, 14}, 26.565f, 10, 4, map);
        upperFloor = AddBlock({-15, 4.5f, 24}, {15, 5, 30}, map);
        upperFloor->Object().SetActive(false);

        // The trigger and the ignored block both span the whole yard. If either were baked as
        // solid, the house could not be reached.
        AddBlock({-15, 0, 5}, {15, 3, 6}, map)->SetTrigger(true);
        AddBlock({-15, 0, 7}, {15, 3, 8}, map)->Object().AddComponent<NavGeometry>()->role = NavRole::Ignored;
        // The box covers z from 10 to 30, so the house belongs to another area than WalkableArea.
        // A query limited to WalkableArea ends at about z = 10.
        Make(R"({"position": [0, 4, 20], "components": {"NavArea": {"size": [30, 10, 20]}}})");
    }

    // The mesh is usable as soon as the surface is added, without a Step.
    void Bake() { surface = Add<NavSurface>(); }

    Ref<NavAgent> AddAgent(Vec3 position) {
        const auto object = SceneObject::Create("Agent");
        object->SetPosition(position);
        const auto agent = object->AddComponent<NavAgent>();
        agent->speed = 6;
        return agent;
    }

    static bool IsAt(Ref<NavAgent> agent, Vec3 point, float within = 0.1f) {
        return glm::distance(agent->Position(), point) < within;
    }

    Ref<SceneObject> map = SceneObject::Create("Map");
    Ref<BoxCollider> upperFloor;
    Ref<NavSurface> surface;
};

TEST_F(NavigationTest, SamplesTheNearestGroundOfTheAreasAsked) {
    EXPECT_FALSE(NavMesh::SamplePosition({}, 5));
    Bake();
    // The point is 2 above the ground, so a radius of 2.1 reaches it and 1.9 does not.
    EXPECT_LT(glm::distance(*NavMesh::SamplePosition({1, 2, 3}, 2.1f), {1, 0, 3}), 0.001f);
    EXPECT_FALSE(NavMesh::SamplePosition({1, 2, 3}, 1.9f));
    EXPECT_NEAR(NavMesh::SamplePosition({0, 0, 15}, 10)->z, 15, 0.001f);
    EXPECT_NEAR(NavMesh::SamplePosition({0, 0, 15}, 10, NavMesh::WalkableArea)->z, 10, 0.3f);
    // The rock's sides are 3 away from its middle, so a radius of 2 cannot reach the ground beside
    // it.
    EXPECT_FALSE(NavMesh::SamplePosition({11, 6, -5}, 2)) << "on top of the rock";
    EXPECT_FALSE(NavMesh::SamplePosition({11, 0, -5}, 2)) << "inside the rock";

    surface->Object().Destroy();
    Step();
    EXPECT_FALSE(NavMesh::SamplePosition({}, 5));
}

TEST_F(NavigationTest, PathsAndRaysRespectWallsAndAreas) {
    // Unlike Bake, this sets keepIslands. The path to the top of the rock must still be incomplete
    // and end at ground level.
    Make(R"({"components": {"NavSurface": {"keepIslands": true}}})");
    EXPECT_EQ(NavMesh::CalculatePath({-12, 0, -12}, {5, 0, 8}).corners.size(), 2);

    // The upper floor is inactive here, so a complete path shows that inactive geometry is baked
    // too.
    const NavPath upstairs = NavMesh::CalculatePath({-10, 0, 0}, {-10, 5, 27});
    ASSERT_TRUE(upstairs.isComplete);
    EXPECT_NEAR(upstairs.corners.back().y, 5, 0.25f);
    // The first bend has to be at the door, the one opening in the wall.
    EXPECT_LT(glm::distance(upstairs.corners[1], {0, 0, 10}), 1.5f);

    const NavPath ontoRock = NavMesh::CalculatePath({}, {11, 6, -5});
    EXPECT_FALSE(ontoRock.isComplete);
    EXPECT_LT(ontoRock.corners.back().y, 0.5f);
    // A goal far off the map gives no corners, whereas the unreachable rock gives a partial path.
    EXPECT_TRUE(NavMesh::CalculatePath({}, {500, 0, 0}).corners.empty());

    EXPECT_FALSE(NavMesh::Raycast({}, {0, 0, 20}));
    EXPECT_NEAR(NavMesh::Raycast({}, {0, 0, 20}, NavMesh::WalkableArea)->z, 10, 0.3f);
    // The wall's face is at z = 10, but the mesh ends about 0.6 before it.
    EXPECT_LT(glm::distance(*NavMesh::Raycast({-5, 0, 0}, {-5, 0, 20}), {-5, 0, 9.4f}), 0.3f);
}

TEST_F(NavigationTest, AnAgentCreatedBeforeTheSurfaceFindsTheMesh) {
    const auto root = Make(R"({"children": {
        "Keeper": {"position": [2, 1, 2], "components": {"NavAgent": {}}},
        "Surface": {"components": {"NavSurface": {}}}}})");
    // The agent is created before the surface and still drops from y = 1 to the ground without a
    // Step.
    EXPECT_TRUE(IsAt(root->GetComponentInChildren<NavAgent>(), {2, 0, 2}, 0.001f));
}

TEST_F(NavigationTest, AnAgentWalksUpstairsWithItsFeetOnTheGroundAtAnyFrameRate) {
    Bake();
    upperFloor->Object().SetActive(true);
    const auto agent = AddAgent({});
    for (const double rate : {10, 30, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        agent->Warp({-10, 0, 0});
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                // The destination is set again in every frame, which must not hold the agent up.
                agent->SetDestination({-10, 5, 27});
                const Vec3 at = agent->Position();
                // On the ramp the feet follow the 1 in 2 slope: at z = 20 the height must be 3.
                if (at.z > 15 && at.z < 24) EXPECT_NEAR(at.y, (at.z - 14) / 2, 0.01f);
                EXPECT_LE(glm::length(agent->velocity), 6.001f);
                return IsAt(agent, {-10, 5, 27}) && agent->velocity == Vec3(0);
            },
            12));
        // The last stretch runs from the ramp near x = 10 to x = -10, so the agent ends up facing
        // that way.
        EXPECT_LT(agent->Object().Forward().x, -0.9f);
    }
}

TEST_F(NavigationTest, AnAgentStopsPausesAndIsPickedUp) {
    Bake();
    const auto agent = AddAgent({});
    agent->SetDestination({-14, 0, 0});
    Advance(0.5);
    EXPECT_NEAR(agent->velocity.x, -6, 0.01f);

    Time::SetScale(0);
    const Vec3 paused = agent->Position();
    Step(5);
    EXPECT_EQ(agent->Position(), paused);
    Time::SetScale(1);

    // The agent is at full speed when told to stop where it is, so it may overshoot by up to 0.5.
    agent->SetDestination(paused);
    Advance(1);
    EXPECT_TRUE(IsAt(agent, paused, 0.5f));
    EXPECT_LT(agent->Object().Forward().x, -0.99f) << "it does not turn back for the last bit";

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({}));
    EXPECT_FALSE(agent->Warp({}));
    // Moved while disabled and 1 above the ground, the agent is put back on the mesh once enabled.
    agent->Object().SetPosition({3, 1, -3});
    agent->SetEnabled(true);
    Advance(0.2);
    EXPECT_TRUE(IsAt(agent, {3, 0, -3}));
    // Moving the object directly, without Warp, must be accepted as the new place and also drop
    // the old destination.
    agent->Object().SetPosition({-3, 0, 3});
    Step();
    EXPECT_TRUE(IsAt(agent, {-3, 0, 3}));
    EXPECT_EQ(agent->Destination(), agent->Position());
}

TEST_F(NavigationTest, AnAgentCatchesAMovingGoalAndKeepsToItsAreas) {
    Bake();
    const auto agent = AddAgent({-12, 0, -12});
    Vec3 goal{-10, 0, 15};
    ASSERT_TRUE(AdvanceUntil([&] {
        goal.x += 0.03f;
        agent->SetDestination(goal);
        return IsAt(agent, goal, 0.5f);
    }));

    agent->Warp({});
    agent->areaMask = NavMesh::WalkableArea;
    agent->SetDestination({0, 0, 20});
    Advance(5);
    EXPECT_NEAR(agent->Position().z, 10, 0.3f);
}

TEST_F(NavigationTest, AgentsStepAroundEachOtherInTheOpen) {
    Bake();
    const auto a = AddAgent({-7, 0, 0});
    const auto b = AddAgent({7, 0, 0});
    a->SetDestination({7, 0, 0});
    b->SetDestination({-7, 0, 0});
    // The way is 14 long, which takes 2.33 seconds at speed 6, so little of the limit is left for
    // stepping aside.
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            EXPECT_FALSE(IsAt(a, b->Position(), 0.9f));
            return IsAt(a, {7, 0, 0}) && IsAt(b, {-7, 0, 0});
        },
        3));
}

TEST_F(NavigationTest, CrowdsPassInADoorwayReachSharedGoalsAndSettle) {
    Bake();
    std::vector<std::pair<Ref<NavAgent>, Vec3>> walkers;
    for (int i = 0; i < 5; ++i) {
        walkers.emplace_back(AddAgent({i - 2, 0, 5}), Vec3(0, 0, 16));
        walkers.emplace_back(AddAgent({i - 2, 0, 15}), Vec3(0, 0, 4));
    }
    // An idle agent stands in the middle of the 1.8 wide door. It is not among the walkers, so the
    // checks at the end leave it out.
    AddAgent({0, 0, 10.25f});
    // Five agents that keep 0.9 apart cannot all be within 0.5 of one goal at once, so each is
    // struck off this copy when it first arrives. The full list stays for the later checks.
    auto underWay = walkers;
    const auto insist = [&] {
        for (const auto& [agent, goal] : walkers) agent->SetDestination(goal);
        std::erase_if(underWay, [](const auto& walker) { return IsAt(walker.first, walker.second, 0.5f); });
        return underWay.empty();
    };
    EXPECT_TRUE(AdvanceUntil(insist, 5));

    for (int frame = 0; frame < 240; ++frame) insist(), Step();
    for (const auto& [agent, goal] : walkers) {
        EXPECT_EQ(agent->velocity, Vec3(0));
        EXPECT_TRUE(IsAt(agent, goal, 2.1f));
        // Each agent finds itself, so a count of 1 means that no other walker is within 0.9.
        EXPECT_EQ(
            std::ranges::count_if(walkers, [&](auto& other) { return IsAt(other.first, agent->Position(), 0.9f); }), 1);
    }
}

}  // namespace
