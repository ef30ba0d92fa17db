/*
 * Teleports the player to places all over the map at several screen sizes and checks that no
 * visible world label lies over a HUD button. PointsOn turns a label into points on the screen,
 * and HitTest says what a press at each of them would reach. Labels that can't be seen are left
 * out, and those checked are counted, so that the test can't pass by checking nothing.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/economy/Boosters.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/world/WorldManagerKVT.h"
#include "tests/support/GameTest.h"

namespace {

using WorldLabels = GameTest;

/// Points spread over the text of a label in the world, on the screen, as the camera sees it.
std::vector<Vec2> PointsOn(const Label& label, const Camera& camera) {
    // Starts from where the label's current placement puts it, not from its own position, because
    // a label that gives way may be drawn shrunk and moved.
    const Vec3 at = label.placement.Shrunk(label.Position());
    // Half the width and height of the text in the world. The absolute value keeps a mirrored
    // label, whose scale is negative, from getting a negative size.
    const Vec2 half = label.TextSize() * label.placement.scale * glm::abs(Vec2(label.Object().WorldScale())) * 0.5f;
    std::vector<Vec2> points;
    // Nine points in a 3 by 3 grid, kept a little inside the edges so that a label merely touching
    // a button isn't counted as covering it.
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        for (const float y : {-0.8f, 0.0f, 0.8f}) {
            // Spreads the points along the camera's own right and up axes, as for text that faces
            // the viewer.
            const Vec3 point = at + camera.Object().Right() * (half.x * x) + camera.Object().Up() * (half.y * y);
            points.push_back(Vec2(camera.WorldToScreen(point)));
        }
    }
    return points;
}

TEST_F(WorldLabels, NoLabelInTheWorldShowsOverAButtonOfTheHud) {
    Boot();
    const Ref<WorkerHouseKVT> home = PlayerHouse();
    for (int i = 0; i < 6; ++i) Stock(Zorblet(i));
    std::vector<Vec3> places{Player()->Object().Position(), home->Object().Find("Yours/LockPad")->Position(),
                             home->Object().Find("Yours/AddTime")->Position(), home->Object().ToWorld({4, 0, 7})};
    for (const auto& booster : Scenes::FindAll<GetBoosterPointPMR>()) places.push_back(booster->Object().Position());
    for (const auto& house : GameplayManagerKVT::Ins()->RoomManager->GetBotHouses()) {
        places.push_back(house->Object().ToWorld({0, 0, 16}));
    }

    int seen = 0;
    // The shapes run from 4:3 to 21:9, since the HUD's buttons and the view of the world shift
    // against each other with the aspect ratio.
    for (const Int2& size : {Int2(1280, 720), Int2(1024, 768), Int2(2400, 1080), Int2(2520, 1080)}) {
        Screen::Resize(size);
        for (const Vec3& place : places) {
            Teleport(place + Vec3(0, 0.5f, 0));
            // Gives the camera and the label placements time to catch up with the teleport before
            // they are read.
            Advance(1);
            const Ref<Camera> camera = Camera::Main();
            for (const Label* label : Use<Interface>().labels) {
                // Labels inside a canvas belong to the interface itself, and those without
                // givesWay don't promise to avoid buttons.
                if (label->Object().GetComponentInParent<Canvas>() || !label->givesWay) continue;
                // A point behind the camera can still project onto the screen, so its depth has to
                // be checked as well.
                const bool isAhead = camera->WorldToScreen(label->Position()).z > camera->nearClip;
                const float fade = label->Fade(glm::distance(label->Position(), camera->Position()));
                if (!isAhead || fade <= 0 || label->placement.alpha < 0.01f) continue;
                // Counts a label once for each place and screen size at which it is visible, not
                // once overall.
                ++seen;
                for (const Vec2& point : PointsOn(*label, *camera)) {
                    const Ref<SceneObject> under = HitTest::PressedAt(point);
                    EXPECT_FALSE(under && under->GetComponent<Button>())
                        << label->PlainText() << " over " << under->Path() << " at " << size.x << "x" << size.y;
                }
            }
        }
    }
    EXPECT_GT(seen, 100) << "too few labels came into view to tell";
}

}  // namespace
