#include <algorithm>

#include "engine/navigation/NavMesh.h"
#include "game/houses/HouseLockerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec3 MiddleOfSquare{0};

bool CanWalk(Vec3 from, Vec3 to, AreaMask areas = NavMesh::AllAreas) {
    const NavPath path = NavMesh::CalculatePath(from, to, areas);
    return path.isComplete && glm::distance(path.corners.back(), to) < 0.5f;
}

/// The longest walk to the goal from any ground that is within `reach` of it in a straight line.
float LongestWalkFromWithin(Vec3 goal, float reach) {
    float longest = 0;
    for (float pitch : {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f}) {
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const Vec3 probe = goal + Quat(glm::radians(Vec3(pitch, yaw, 0))) * Vec3(0, 0, reach);
            const auto ground = NavMesh::SamplePosition(probe, reach / 2);
            if (!ground || glm::distance(*ground, goal) > reach + 0.1f) continue;
            const std::vector<Vec3> corners = NavMesh::CalculatePath(*ground, goal).corners;
            float length = 0;
            for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
            longest = std::max(longest, length);
        }
    }
    return longest;
}

using Village = EngineTest;

// No frame is run, so the map stands as it is stored, with every floor and slot in place.
TEST_F(Village, LeadsBotsEverywhereTheyNeedToGoAndNowhereElse) {
    const auto houses =
        Instantiate(Resources::Load<SceneObject>("Scenes/Village"))->GetComponentsInChildren<WorkerHouseKVT>();
    ASSERT_EQ(houses.size(), 6u);

    for (const Ref<WorkerHouseKVT>& house : houses) {
        for (const auto& point : {house->StartPoint, house->BackPoint, house->StealPoint, house->locker->movePoint}) {
            EXPECT_TRUE(CanWalk(MiddleOfSquare, point->Position())) << point->Path();
        }
        ASSERT_EQ(house->slots.size(), 26u);
        for (const Ref<WorkerSlotKVT>& slot : house->slots) {
            SCOPED_TRACE(slot->Object().Path());
            const Vec3 goal = slot->movePoint->Position();
            EXPECT_TRUE(CanWalk(MiddleOfSquare, goal));
            // A bot takes a worker from 3 away, which must not be through a wall or a ceiling.
            EXPECT_LT(LongestWalkFromWithin(goal, 3), 3.5f);
            EXPECT_FALSE(NavMesh::SamplePosition(goal, 3, NavMesh::WalkableArea)) << "wandering bots would come in";
        }
    }

    EXPECT_TRUE(CanWalk(MiddleOfSquare, {0, 0, 198}, NavMesh::WalkableArea));
    // The ground goes on behind the hedges, so a gap in them would let the mesh out.
    for (const Vec3& outside : {Vec3(45, 0, 36), Vec3(-45, 0, 36), Vec3(0, 0, -48), Vec3(48, 0, -3), Vec3(-48, 0, -3),
                                Vec3(33, 0, -35), Vec3(-33, 0, -35)}) {
        EXPECT_FALSE(NavMesh::SamplePosition(outside, 1)) << outside.x << ", " << outside.z;
    }
}

}  // namespace
