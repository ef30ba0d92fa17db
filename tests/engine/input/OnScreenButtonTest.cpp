/*
 * Holds an on-screen button with two fingers and checks that its action lasts while one of them
 * remains, then ends with the button.
 */
#include "engine/input/InputAction.h"
#include "engine/input/InputFeed.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using OnScreenButtonTest = EngineTest;

TEST_F(OnScreenButtonTest, HoldsItsActionUntilTheLastFingerOrTheButtonIsGone) {
    const Ref<SceneObject> canvas = Make(R"({"components": {"Canvas": {}}, "children": {"Jump": {"components": {
        "RectTransform": {"size": 100}, "OnScreenButton": {"action": "Input/Actions#Jump"}}}}})");
    const Ref<InputAction> jump = InputAction::Find("Jump");
    InputFeed::FingerDown(1, {640, 360});
    InputFeed::FingerDown(2, {650, 360});
    Step();
    EXPECT_TRUE(jump->WasPressed());

    InputFeed::FingerUp(1);
    // The button is 100 wide around x = 640, so this finger slides off it and must still hold it.
    InputFeed::FingerMove(2, {900, 360});
    Step();
    EXPECT_FALSE(jump->WasPressed());
    EXPECT_TRUE(jump->IsHeld());

    canvas->SetActive(false);
    // No Step comes first: deactivating must release the action at once.
    EXPECT_FALSE(jump->IsHeld());
}

}  // namespace
