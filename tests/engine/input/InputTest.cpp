/*
 * Feeds simulated input through InputFeed, or raises SDL events on Window::OnEvent, then runs
 * frames with Step and checks what Input and InputAction report. Fed input shows up in the frames
 * that follow, so a Step comes between feeding and checking.
 */
#include <SDL2/SDL_events.h>

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, PressesShorterThanAFrameAreEachSeen) {
    // Both presses and both taps are queued before the first frame, so they have to be spread over
    // later frames rather than merged into one.
    for (int i = 0; i < 2; ++i) {
        InputFeed::KeyPress(Key::Space);
        InputFeed::Tap({10, 20});
    }
    int presses = 0, framesHeld = 0;
    std::vector<std::pair<int, TouchPhase>> touches;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        presses += Input::WasPressed(Key::Space);
        framesHeld += Input::IsHeld(Key::Space);
        for (const Touch& touch : Input::Touches()) touches.emplace_back(touch.id, touch.phase);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(framesHeld, 2);
    using enum TouchPhase;
    // Touch ids count up from 1 in the order the touches begin.
    EXPECT_EQ(touches, (decltype(touches){{1, Began}, {1, Ended}, {2, Began}, {2, Ended}}));
}

TEST_F(InputTest, EachFingerIsFollowedByItself) {
    InputFeed::FingerDown(7, {100, 100});
    InputFeed::FingerDown(3, {900, 100});
    Step();
    InputFeed::FingerMove(3, {910, 100});
    InputFeed::FingerMove(3, {930, 90});
    Step();
    // Finger 7 landed first and became touch 1; finger 3 is touch 2. Its two moves add up within
    // the frame: 930 - 900 = 30 and 90 - 100 = -10.
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::FindTouch(2)->delta, Vec2(30, -10));

    InputFeed::FingerUp(7);
    Step(2);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(930, 90));
}

TEST_F(InputTest, ActionsFollowTheirBindings) {
    const Ref<InputAction> move = InputAction::Find("Move");
    InputFeed::Stick({0.1f, 0});
    Step();
    // A tilt of 0.1 is small enough to count as no input.
    EXPECT_EQ(move->Value(), Vec2(0));
    InputFeed::Stick({0, -0.5f});
    Step();
    EXPECT_EQ(move->Value(), Vec2(0, -0.5f));
    InputFeed::KeyDown(Key::A);
    InputFeed::KeyDown(Key::MouseRight);
    Step();
    // The stick is still at (0, -0.5), so the key replaces its value instead of adding to it.
    EXPECT_EQ(move->Value(), Vec2(-1, 0));
    EXPECT_TRUE(InputAction::Find("Attack")->WasPressed());
    Step();
    EXPECT_FALSE(InputAction::Find("Attack")->WasPressed());
    EXPECT_TRUE(InputAction::Find("Attack")->IsHeld());

    InputFeed::Stick({0, 0});
    Input::SetTyping(true);
    Step();
    // A is still down, yet typing keeps it from moving anything.
    EXPECT_EQ(move->Value(), Vec2(0));
}

TEST_F(InputTest, DevicesFeedItAndLosingFocusLetsGo) {
    Provide<InputDevices>();
    const auto send = [](const SDL_Event& event) { Window::OnEvent.Raise(&event); };
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_1}}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
    send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = -32767}});
    Step();
    EXPECT_TRUE(Input::IsHeld(Key::Digit1));
    EXPECT_EQ(Input::Stick(), Vec2(0, 1));
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Mouse positions become pixel centres with y pointing up: 720 - 20 - 0.5 = 699.5. Finger
    // positions are fractions of the 1280 by 720 window.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100.5f, 699.5f));
    EXPECT_EQ(Input::Touches()[1].position, Vec2(640, 540));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Step();
    EXPECT_FALSE(Input::IsHeld(Key::Digit1));
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Canceled);
}

}  // namespace
