/*
 * Covers the small helpers for texts, dates, lines, child objects, the camera and navigation,
 * mostly by comparing one call with a value worked out by hand. The scenes are written as JSON,
 * and positions are compared with a small tolerance.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "foundation/core/ColorExtensionKVT.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "foundation/core/NavmeshExtensionKVT.h"
#include "foundation/core/NumberExtensionKVT.h"
#include "foundation/core/StringExtensionKVT.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "foundation/tools/ObjectsSortKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;
using testing::ElementsAre;

// Allows a thousandth of a unit, since rotated and interpolated points are rarely exact in float.
MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Vec3(x, y, z)) < 1e-3f; }

using Helpers = EngineTest;

TEST_F(Helpers, WriteTimesAndTexts) {
    using namespace DateTimeExtensionKVT;
    using namespace StringExtensionKVT;
    // Minutes do not roll over into hours, so 3700 seconds are 61:40, and fractions are cut, not
    // rounded. Filling never shortens a text that is already longer, and it counts characters
    // rather than bytes: é takes two bytes but gets two dots to reach 3. The opposite colour keeps
    // its alpha, 0.2 * 255 = 51, or 33 in hex.
    const std::pair<std::string, const char*> cases[] = {
        {ToMinuteFormat(3700), "61:40"},
        {ToMinuteFormat(59.9f), "00:59"},
        {ToMinuteFormat(-5), "00:-5"},
        {GetHourFormat(3725), "01:02:05"},
        {GetHourFormat(360000.5), "100:00:00"},
        {AddTag("hi", "b"), "<b>hi</b>"},
        {FillBefore("7", "0", 2) + FillBefore("123", "0", 2), "07123"},
        {FillAfter("é", ".", 3), "é.."},
        {ColorExtensionKVT::ToHexaCode(ColorExtensionKVT::GetOppositeColor({0, 0, 1, 0.2f})), "#FFFF0033"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // Calendar days count, not hours: two minutes across midnight are a day, nearly 24 hours
    // within one date are not.
    EXPECT_TRUE(IsDayAfter({2026, 1, 1, 0, 1}, {2025, 12, 31, 23, 59}));
    EXPECT_FALSE(IsDayAfter({2026, 1, 1, 23, 59}, {2026, 1, 1, 0, 1}));
    EXPECT_EQ(NumberExtensionKVT::CompareAngle(350, 10), 1);
    // One byte over a mebibyte counts as a second one, so sizes round up.
    EXPECT_EQ(NumberExtensionKVT::GetMbSize(1048577), 2);
}

TEST_F(Helpers, MeasureAndSplitLines) {
    using namespace Vector3ExtensionKVT;
    // The path is 10 long, and its repeated point makes a segment of length zero that must not
    // cause a division by zero. Steps of 4 fall at 0, 4 and 8, the last being 3 past the corner,
    // and the end is added. Three even points fall at 0, 5 and 10.
    const std::vector<Vec3> bent{{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {5, 0, 5}};
    EXPECT_THAT(SplitByDistance(bent, 4, true),
                ElementsAre(IsAt(0, 0, 0), IsAt(0, 0, 4), IsAt(3, 0, 5), IsAt(5, 0, 5)));
    EXPECT_THAT(SplitByCount(bent, 3), ElementsAre(IsAt(0, 0, 0), IsAt(0, 0, 5), IsAt(5, 0, 5)));
    // A step of zero would never reach the end, so the result is empty.
    EXPECT_TRUE(SplitByDistance(bent, 0, true).empty());
    EXPECT_THAT(ClosestPointOnLineSegment({9, 1, 0}, {}, {2, 0, 0}), IsAt(2, 0, 0));
    // The line is endless here, so x stays 9, whereas the segment above stops at its end, 2.
    EXPECT_THAT(GetProjectionPoint({9, 1, 0}, {2, 0, 0}, {}), IsAt(9, 0, 0));
    // The two edges, 90 degrees to either side, come first. The steps after them end on the right
    // edge, which therefore appears twice.
    EXPECT_THAT(GetConeDirections(axis::Forward, 90, 2),
                ElementsAre(IsAt(-1, 0, 0), IsAt(1, 0, 0), IsAt(0, 0, 1), IsAt(1, 0, 0)));
}

TEST_F(Helpers, SearchAndArrangeChildren) {
    using namespace TransformExtensionKVT;
    const auto root =
        Make(R"({"components": {"ObjectsSortKVT": {"sortMode": "Middle", "sortByX": true, "distanceBetweenX": 2}},
        "children": {"Arm": {"children": {"Gem": {}}}, "Gem": {"active": false}, "OldGem": {"position": [0, 7, 0]}}})");
    // A direct child is preferred to the deeper Arm/Gem, even though it is inactive and comes
    // later. The search by part of a name instead lists matches in tree order.
    EXPECT_EQ(FindObjectByName(root, "Gem"), root->Find("Gem"));
    EXPECT_THAT(FindObjectsByNameContain(root, {"Gem"}, {"Old"}),
                ElementsAre(root->Find("Arm/Gem"), root->Find("Gem")));

    root->GetComponent<ObjectsSortKVT>()->Sort();
    // Three children 2 apart around the middle stand at -2, 0 and 2, the inactive one included.
    // Only x changes, so OldGem keeps its height of 7.
    EXPECT_THAT(ToVectors(ChildrenList(root)), ElementsAre(IsAt(-2, 0, 0), IsAt(0, 0, 0), IsAt(2, 7, 0)));
    CharacterLook(root, root->Find("OldGem"));
    // The target is 7 higher, but the look stays level and turns only about the vertical axis.
    EXPECT_THAT(root->Forward(), IsAt(1, 0, 0));
}

TEST_F(Helpers, ACameraWidensWithTheScreen) {
    Screen::Resize({2400, 900});
    const auto camera = Make(R"({"components": {"Camera": {"fieldOfView": 40}, "AutoSizeCameraKVT": {}}})");
    // 2400:900 is 1.5 times as wide as 16:9, and 40 * 1.5 = 60.
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->fieldOfView, 60);
}

TEST_F(Helpers, WhatCannotBeReachedIsNeverTheNearest) {
    using namespace NavmeshExtensionKVT;
    // The floor ends at x = 4 and the island begins at 7, so no path crosses the gap. OffTheMap
    // lies 5 units outside the floor, beyond the search distance of 1.
    const auto map = Make(R"({"components": {"NavSurface": {"keepIslands": true}, "NavGeometry": {}}, "children": {
        "Floor": {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [8, 1, 40]}}},
        "Island": {"position": [10, -0.5, 0], "components": {"BoxCollider": {"size": [6, 1, 6]}}},
        "OffTheMap": {"position": [-9, 0, 0]}, "Far": {"position": [0, 0, 15]}}})");
    Step();
    const std::vector candidates{map->Find("OffTheMap"), map->Find("Island"), map->Find("Far")};
    // Far is the most distant of the three at 15, against 9 and 10, but the only one with a path.
    EXPECT_EQ(GetNearestInNav(candidates, {}, 1), map->Find("Far"));
    EXPECT_NEAR(TotalNavmeshPathMagnitude({}, {0, 0, 15}, 1), 15, 0.1);
    EXPECT_FALSE(HasPath({}, {10, 0, 0}));
    // Finding no point is reported as a position extremely far away, which keeps it from winning a
    // comparison of distances.
    EXPECT_GT(glm::length(SamplePosition({-9, 0, 0}, 1)), 9999999);
    // The walk towards x = 10 stops near the floor's edge at 4.
    EXPECT_NEAR(GetMovablePoint({}, axis::Right, 10).x, 3.5, 0.5);
}

}  // namespace
