/*
 * Feeds raw finger and key events to the on-screen controls and checks the move and look inputs
 * that come out, then checks how the camera pivot and the character's body turn. The fixture
 * listens to the static input events, keeping the latest move and a list of the looks. Fed input
 * is seen in the next frame, which is why Press and Move step once after feeding it. The pivot and
 * body tests skip the fingers and raise the look event or call the component directly.
 */
#include <gmock/gmock.h>

#include "controller/CharacterRotatorKVT.h"
#include "controller/JoystickKVT.h"
#include "controller/TPSCameraTargetKVT.h"
#include "controller/UITouchPanelKVT.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "tests/controller/CharacterTest.h"

using namespace engine;
using namespace SimpleCharacter;
using testing::ElementsAre;

namespace {

/// The game's controls on a canvas at twice its reference size: the stick's radius is 170 pixels.
class ControlsTest : public EngineTest {
protected:
    ControlsTest() {
        ControlPositionJoyStickKVT::OnChangeMoveInput.Add(this, [this](Vec2 input) { move = {input, 0}; });
        UITouchPanelKVT::OnChangeInput.Add(this, [this](Vec2 delta) { looks.push_back(delta); });
        Step();
    }

    void Press(int finger, Vec2 position) {
        InputFeed::FingerDown(finger, position);
        Step();
    }

    void Move(int finger, Vec2 position) {
        InputFeed::FingerMove(finger, position);
        Step();
    }

    Ref<SceneObject> screen =
        Make(R"({"components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [640, 360]}},
                                       "children": {"Controls": {"from": "Templates/Controls"}}})");
    // The stick is hidden until a finger touches it, so the search has to include inactive
    // objects.
    Ref<JoystickKVT> stick = screen->GetComponentInChildren<JoystickKVT>(Search::IncludeInactive);
    Vec3 move{0};
    std::vector<Vec2> looks;
};

TEST_F(ControlsTest, TheStickAppearsUnderTheFingerAndShapesItsDeflection) {
    Press(1, {200, 300});
    EXPECT_TRUE(stick->Object().IsActive());
    EXPECT_TRUE(IsNear(stick->Position(), {200, 300, 0}));
    // The sign of a dead zone is dropped: this one acts as 0.2 of the radius.
    stick->SetDeadZone(-0.2f);

    const struct {
        AxisOptions axes;
        bool snaps;
        Vec2 drag;
        Vec2 expected;
    } cases[] = {
        {AxisOptions::Both, false, {33, 0}, {0, 0}},        {AxisOptions::Both, false, {35.7f, 0}, {0.21f, 0}},
        {AxisOptions::Horizontal, false, {0, 100}, {0, 0}}, {AxisOptions::Vertical, true, {100, -50}, {0, -1}},
        {AxisOptions::Both, true, {50, 87}, {1, 1}},        {AxisOptions::Both, true, {98, 17}, {1, 0}},
        {AxisOptions::Both, true, {-17, -98}, {0, -1}},     {AxisOptions::Both, false, {600, 0}, {1, 0}},
    };
    // The finger stays down, so each drag is measured from where it was pressed. With a radius of
    // 170, 33 pixels give 0.194, inside the dead zone, while 35.7 give 0.21 and pass unscaled.
    // Snapping turns 50, 87 into a full 1, 1 but drops the lesser axis of 98, 17, which lies close
    // to an axis.
    for (const auto& [axes, snaps, drag, expected] : cases) {
        stick->SetAxisOptions(axes);
        stick->SetSnapX(snaps);
        stick->SetSnapY(snaps);
        Move(1, Vec2(200, 300) + drag);
        EXPECT_TRUE(IsNear(move, {expected, 0}, 0.001f)) << drag.x << ", " << drag.y;
    }
    // The last drag is at full deflection, where the knob stops 136 pixels out, 0.8 of the radius.
    EXPECT_TRUE(IsNear(stick->Object().Find("Knob")->Position(), {336, 300, 0}));
    EXPECT_TRUE(looks.empty());

    InputFeed::FingerUp(1);
    Step();
    EXPECT_EQ(move, Vec3(0));
    EXPECT_FALSE(stick->Object().IsActive());
}

TEST_F(ControlsTest, KeysOverrideTheStickAndLosingFocusLetsGoOfIt) {
    Press(1, {200, 300});
    Move(1, {285, 300});
    InputFeed::KeyDown(Key::W);
    InputFeed::KeyDown(Key::LeftArrow);
    Step();
    // Two keys make a diagonal that is scaled to length 1, and the stick's half deflection is left
    // out. It comes back below without a new movement, as its finger is still down.
    EXPECT_TRUE(IsNear(move, {-0.7071f, 0.7071f, 0}, 0.001f));
    InputFeed::KeyUp(Key::W);
    InputFeed::KeyUp(Key::LeftArrow);
    Step();
    EXPECT_TRUE(IsNear(move, {0.5f, 0, 0}, 0.001f));

    Scenes::Broadcast([](Component& component) { component.OnFocus(false); });
    Step();
    EXPECT_EQ(move, Vec3(0));
}

TEST_F(ControlsTest, ThePanelFollowsItsOwnFingerAndSwallowsTheFirstMovement) {
    const auto hint = screen->Find("Controls/LookArea/Hint");
    // Both fingers go down in the same frame, one on the stick and one on the panel.
    InputFeed::FingerDown(1, {200, 300});
    Press(2, {900, 300});
    Move(2, {930, 300});
    Move(1, {200, 500});
    EXPECT_TRUE(hint->IsActive());
    Move(2, {940, 295});
    Step(3);
    InputFeed::FingerUp(2);
    Step(3);
    // The 30 pixels of the first movement are missing, and so are the stick's finger and the
    // frames without movement.
    EXPECT_THAT(looks, ElementsAre(Vec2(10, -5)));
    EXPECT_TRUE(IsNear(move, {0, 1, 0}));
    EXPECT_FALSE(hint->IsActive());
}

TEST_F(ControlsTest, ThePivotTurnsWithinItsLimitsUnlessLocked) {
    const auto root = Make(R"({"children": {"Head": {"position": [1, 2, 3], "rotation": [10, 50, 0]},
                                            "Pivot": {"components": {"TPSCameraTargetKVT": {"followPoint": "@Head"}}}}})");
    const auto pivot = root->GetComponentInChildren<TPSCameraTargetKVT>();
    UITouchPanelKVT::OnChangeInput.Raise({200, 100});
    Advance(0.5);
    // The angle starts from zero rather than from the head's rotation: at 0.3 degrees a pixel, 200
    // and 100 pixels give a yaw of 60 and a pitch of -30.
    EXPECT_TRUE(IsNear(pivot->Object().EulerAngles(), {-30, 60, 0}, 0.1f));
    EXPECT_TRUE(IsNear(pivot->Position(), {1, 2, 3}));
    pivot->UpdateRotateStrength(1);
    pivot->UpdateInput({100, -1000});
    // Angle is the goal and changes at once, without a frame. Pitch stops at its limit of 88.
    EXPECT_TRUE(IsNear(pivot->Angle(), {88, 100, 0}));

    pivot->isLocked = true;
    pivot->lockAngle = {5, -90, 0};
    Step();
    pivot->UpdateInput({100, 100});
    pivot->isLocked = false;
    // Input given during the lock is dropped, not saved up, and the view stays at the locked angle
    // after release.
    EXPECT_EQ(pivot->Angle(), Vec3(5, -90, 0));
    pivot->ResetAngle();
    EXPECT_TRUE(IsNear(pivot->Object().EulerAngles(), {10, 50, 0}));
}

TEST_F(ControlsTest, ThePivotTrailsASteadyDragByTheSameAngleAtEveryRate) {
    const auto root = Make(R"({"children": {"Head": {},
                                            "Pivot": {"components": {"TPSCameraTargetKVT": {"followPoint": "@Head"}}}}})");
    const auto pivot = root->GetComponentInChildren<TPSCameraTargetKVT>();
    const auto behind = [&] {
        return glm::degrees(glm::angle(glm::inverse(pivot->Object().Rotation()) * FromEuler(pivot->Angle())));
    };
    // 600 pixels a second at 0.3 degrees a pixel turns the goal 180 degrees a second; tuned at 60 frames a second,
    // the pivot closes half its gap a frame, and so trails by 3 degrees.
    for (const double rate : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        pivot->ResetAngle();
        for (int frame = 0; frame < static_cast<int>(rate / 2); ++frame) {
            UITouchPanelKVT::OnChangeInput.Raise({static_cast<float>(600 / rate), 0});
            Step();
        }
        // At 30 frames a second the goal moves 6 degrees a frame. Halving the gap twice after that
        // whole jump would leave 2, so the goal's movement has to be spread over the frame to
        // leave 3.
        EXPECT_NEAR(behind(), 3, 0.1f);
        // A quarter of a second without input halves the gap about 15 times, to far below the
        // limit.
        Step(static_cast<int>(rate / 4));
        EXPECT_LT(behind(), 0.01f);
    }
}

TEST_F(ControlsTest, APivotWithNoSpeedStaysPut) {
    const auto root = Make(R"({"children": {"Head": {},
        "Pivot": {"components": {"TPSCameraTargetKVT": {"followPoint": "@Head", "rotateSpeed": 0}}}}})");
    const auto pivot = root->GetComponentInChildren<TPSCameraTargetKVT>();
    UITouchPanelKVT::OnChangeInput.Raise({100, 0});
    Step(5);
    // The goal has moved, but a speed of zero must leave the rotation exactly as it was.
    EXPECT_EQ(pivot->Object().Rotation(), Quat());
}

TEST_F(ControlsTest, ABodyTurnsSmoothlyButNotWhileItIsTweened) {
    const auto body = Add<CharacterRotatorKVT>();
    const auto yaw = [&] { return body->Object().EulerAngles().y; };
    body->SetTargetRotation(FromEuler({0, 80, 0}));
    Step();
    EXPECT_NEAR(yaw(), 20, 1);
    body->RotateTo(FromEuler({0, -60, 0}), 1);
    Advance(0.5);
    // The tween runs from 20 to -60 and eases out: at half time it has covered three quarters of
    // the 80 degrees. The earlier target of 80 must not pull against it.
    EXPECT_NEAR(yaw(), -40, 2);
    Advance(0.6);
    body->SetTargetRotation({});
    Advance(1);
    EXPECT_NEAR(yaw(), 0, 0.1f);
}

}  // namespace
