/*
 * Checks where rectangles end up on the screen, given by their lower left corner and size in
 * pixels. Canvases are built from JSON for a reference size of 1280 by 720, then resized,
 * reparented or rearranged. Most checks follow a change with no frame stepped between, so places
 * have to be worked out when asked for.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;

namespace {

class RectTransformTest : public InterfaceTest {
protected:
    static void ExpectOnScreen(Ref<SceneObject> object, Rect expected) {
        const Rect actual = object->GetComponent<RectTransform>()->ScreenRect();
        // Corner and size are compared as one vector of four, so the tolerance holds for all of
        // them together.
        EXPECT_LT(glm::distance(Vec4(actual.min, actual.size), Vec4(expected.min, expected.size)), 0.01f)
            << object->Path() << " is at " << actual.min.x << ", " << actual.min.y << " and measures " << actual.size.x
            << " by " << actual.size.y;
    }
};

TEST_F(RectTransformTest, ShorthandsPlaceARectangleInItsParent) {
    // A rectangle with no fields fills its parent. A size alone is centred: 640 + 10 - 50 = 600.
    // Four margins mean left, top, right and bottom, and two mean sides, then top and bottom:
    // StretchTop lies at 720 - 10 - 80 = 630.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {{0, 0}, {1280, 720}}},
        {R"({"size": [100, 50], "position": [10, 20]})", {{600, 355}, {100, 50}}},
        {R"({"margin": [10, 20, 30, 40]})", {{10, 40}, {1240, 660}}},
        {R"({"anchor": "TopLeft", "size": 100, "position": [10, -20]})", {{10, 600}, {100, 100}}},
        {R"({"anchor": "BottomRight", "size": 100, "margin": 16})", {{1164, 16}, {100, 100}}},
        {R"({"anchor": "StretchTop", "size": [0, 80], "margin": [20, 10]})", {{20, 630}, {1240, 80}}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": 1})", {{640, 0}, {640, 720}}},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        const auto canvas = MakeCanvas(fmt::format(R"("A": {{"components": {{"RectTransform": {}}}}})", fields));
        ExpectOnScreen(canvas->Find("A"), expected);
    }
}

TEST_F(RectTransformTest, FollowsTheScreenAtOnceEvenWhileInactive) {
    const auto canvas = MakeCanvas(R"("A": {"components": {"RectTransform": {"anchor": "TopRight", "size": 100}}})");
    canvas->SetActive(false);

    Screen::Resize({2400, 1080});
    EXPECT_EQ(canvas->Find("A")->Position(), Vec3(2400, 1080, 0));
    // The smaller of the two ratios sets the scale. Here that is 1080 / 720 = 1.5 rather than
    // 1.875, and below it is 1024 / 1280 = 0.8.
    ExpectOnScreen(canvas->Find("A"), {{2250, 930}, {150, 150}});

    Screen::Resize({1024, 768});
    ExpectOnScreen(canvas->Find("A"), {{944, 688}, {80, 80}});
    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    // Matching the height alone gives a scale of 768 / 720, and 1024 divided by that is 960.
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->Size().x, 960, 0.01);

    // A screen without any size must leave nothing behind that spoils the layout once a real size
    // returns.
    Screen::Resize({0, 0});
    Step();
    Screen::Resize({1280, 720});
    ExpectOnScreen(canvas->Find("A"), {{1180, 620}, {100, 100}});
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
    const auto canvas = MakeCanvas(R"("A": {"components": {"RectTransform": {"anchor": "TopLeft", "size": 100}}})");
    const auto moved = canvas->Find("A");
    moved->SetPosition({30, 700, 0});
    // Cloned after the move and before the resize, so the copy must take over the anchored
    // position and not just the place. Both then keep 20 below the new top, at 940.
    const auto clone = Instantiate(moved, {.parent = canvas});
    Screen::Resize({1280, 960});

    for (const auto& object : {moved, clone}) {
        EXPECT_EQ(object->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(30, -20));
        EXPECT_EQ(object->Position(), Vec3(30, 940, 0));
    }
}

TEST_F(RectTransformTest, ATemplateTakesItsPlaceAgainAfterBeingParked) {
    const auto canvas = MakeCanvas("");
    const auto item = Instantiate(Template(R"({"active": false, "components": {"RectTransform": {"margin": 10}},
        "children": {"Corner": {"components": {"RectTransform": {"anchor": "TopRight", "size": 20}}}}})"),
                                  {.parent = canvas});
    ExpectOnScreen(item->Find("Corner"), {{1250, 690}, {20, 20}});

    // The pool has no rectangle to measure against. What is worked out there must not stick, or
    // the corner would come back in the wrong place.
    item->SetParent(SceneObject::Create("Pool"), Keep::LocalPose);
    item->SetParent(canvas, Keep::LocalPose);
    ExpectOnScreen(item->Find("Corner"), {{1250, 690}, {20, 20}});

    const auto corner = item->Find("Corner");
    corner->SetParent(canvas, Keep::WorldPose);
    // Its upper right corner stays at (1270, 710), which is 10 short of the canvas's corner each
    // way.
    EXPECT_EQ(corner->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(-10, -10));
}

TEST_F(RectTransformTest, LayoutsFitTheirChildrenWithinTheFrame) {
    const auto canvas = MakeCanvas(R"("List": {
        "components": {"RectTransform": {"anchor": "TopLeft", "size": [340, 0]},
                       "ColumnLayout": {"fit": true, "padding": 10, "spacing": 5, "stretch": true}},
        "children": {
            "Grid": {"components": {"GridLayout": {"cell": [100, 50], "spacing": 10, "fit": true}},
                     "children": {"Cell${i}": {"repeat": {"count": 4}, "components": {"Image": {}}}}},
            "Row": {"components": {"RectTransform": {"size": 40}, "RowLayout": {"spacing": 10, "align": "Right"}},
                    "children": {"Icon${i}": {"repeat": {"count": 2}, "components": {"RectTransform": {"size": 20}}}}}}})");
    // Inside the padding 320 units remain, just enough for three cells and two gaps. Four cells
    // make two rows of 110 in all, so the list is 10 + 110 + 5 + 40 + 10 = 175 high.
    ExpectOnScreen(canvas->Find("List"), {{0, 545}, {340, 175}});
    ExpectOnScreen(canvas->Find("List/Grid/Cell3"), {{10, 600}, {100, 50}});
    ExpectOnScreen(canvas->Find("List/Row/Icon0"), {{280, 565}, {20, 20}});

    canvas->Find("List/Grid/Cell0")->SetActive(false);
    // An inactive cell gives up its place, so Cell3 moves up to third in the first row, and the
    // grid and the list lose 60 in height.
    ExpectOnScreen(canvas->Find("List/Grid/Cell3"), {{230, 660}, {100, 50}});
    ExpectOnScreen(canvas->Find("List"), {{0, 605}, {340, 115}});

    // A place set by hand does not last: within a frame the column puts the row back, with its
    // middle at 635.
    canvas->Find("List/Row")->SetLocalPosition(Vec3(0));
    Step();
    EXPECT_EQ(canvas->Find("List/Row/Icon0")->Position(), Vec3(290, 635, 0));
}

}  // namespace
