/*
 * Feeds fingers, wheel and typed text to canvases and checks which object is hit and which events
 * it tells of. Positions are screen units from the lower left corner, on a screen of 1280 by 720.
 * Hit tests are asked directly through HitTest, while the gestures go through the helpers that
 * press, move and release and are judged by counted clicks or recorded calls. Many tests run
 * several gestures in a row, so counts and the time since the last tap carry over from one step to
 * the next.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 Middle{640, 360};
// The icon fills the button and lies over it, so a press at the middle has to be passed up to the
// parent.
constexpr std::string_view OneButton = R"("Button": {"components": {"RectTransform": {"size": 100}, "Button": {}},
    "children": {"Icon": {"components": {"Image": {}}}}})";

struct LeftSideOnly : Component, IRaycastFilter {
    // Where this returns false, the canvas that carries it lets the finger through to what lies
    // below.
    bool IsRaycastLocationValid(Vec2 point, Ref<Camera> /*camera*/) override { return point.x < Middle.x; }
};

class PointerTest : public InterfaceTest {
protected:
    Ref<Button> Counted(Ref<SceneObject> object) {
        const auto button = object->GetComponent<Button>();
        button->OnClick.Add(this, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerTest, AButtonClicksOnlyForAWholeTapWhileItIsInteractable) {
    const auto canvas = MakeCanvas(OneButton);
    const auto button = Counted(canvas->Find("Button"));

    // The button reaches from 590 to 690, so neither drag has both its ends on it, and neither is
    // a click.
    Drag(Middle, {900, 360});
    Drag({900, 360}, Middle);

    Press(Middle);
    // Letting go of all input at once drops the press; it must not count as lifting the finger.
    InputFeed::ReleaseAll();
    Step();

    Press(Middle);
    // A frame spent inactive ends the press, so the release after the button is back finds nothing
    // to click.
    button->Object().SetActive(false);
    Step();
    button->Object().SetActive(true);
    Release();

    button->SetInteractable(false);
    Tap(button);
    button->SetInteractable(true);
    const auto group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(button);
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    // This finger moves but ends within 50 units of the centre, so it still clicks. The tap after
    // a suspension makes the second click.
    Drag(Middle, Middle + 30.0f);
    Application::Suspend();
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TwoFingersAreFollowedEachByItself) {
    const auto canvas = MakeCanvas(fmt::format(R"("Pad": {{"components": {{"EventTrigger": {{}}}}}}, {})", OneButton));
    Counted(canvas->Find("Button"));
    const auto pad = canvas->Find("Pad")->GetComponent<EventTrigger>();
    std::vector<std::string> heard;
    const auto listen = [&](Event<PointerEvent>& event, const char* name) {
        event.Add(this, [&heard, name](const PointerEvent& at) {
            heard.push_back(fmt::format("{} {} by {}", name, at.position.x, at.delta.x));
        });
    };
    listen(pad->PointerDown, "down");
    listen(pad->BeginDrag, "begin");
    listen(pad->Drag, "drag");
    listen(pad->PointerUp, "up");
    listen(pad->PointerClick, "click");
    listen(pad->EndDrag, "end");

    Press({100, 360}, 1);
    MoveTo({105, 360}, 1);
    Press(Middle, 2);
    // The move to 105 is within the slack of a tap and tells nothing. Now the drag begins with the
    // whole 30 since the press, and the first drag event has the 25 since the last position.
    MoveTo({130, 360}, 1);
    Release(2);
    // The finger ends over the button, yet its events still go to the pad where it was pressed.
    // Having dragged, it gives no click.
    MoveTo(Middle, 1);
    Release(1);

    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, ElementsAre("down 100 by 0", "begin 130 by 30", "drag 130 by 25", "drag 640 by 510",
                                   "up 640 by 0", "end 640 by 0"));
}

TEST_F(PointerTest, TheSecondTapOfADoubleTapReachesOnlyWhatTheFirstDid) {
    Counted(MakeCanvas(OneButton)->Find("Button"));
    const auto popup =
        MakeCanvas(R"("Close": {"components": {"RectTransform": {"size": 80}, "Button": {}, "Image": {}}},
                                     "Far": {"components": {"RectTransform": {"size": 80, "position": [300, 0]}, "Button": {}, "Image": {}}})");
    popup->GetComponent<Canvas>()->sortOrder = 1;
    // Closing the popup uncovers the button at the very place of the tap, so a second tap there
    // could press something its user never saw.
    popup->Find("Close")->GetComponent<Button>()->OnClick.Add(this, [popup] { popup->SetActive(false); });
    int farClicks = 0;
    popup->Find("Far")->GetComponent<Button>()->OnClick.Add(this, [&farClicks] { ++farClicks; });

    // A tap that lands a little off the first, and one that comes a little later, are still its second.
    for (const auto& [offset, later] : {std::pair(Vec2(0), 0.1), std::pair(Vec2(20, -15), 0.3)}) {
        popup->SetActive(true);
        Tap(Middle);
        Advance(later);
        Tap(Middle + offset);
        EXPECT_EQ(clicks, 0) << later;
    }

    // Long enough for the next tap to count as a first one. The popup is closed now, so all three
    // reach the button.
    Advance(0.5);
    Tap(Middle);
    Tap(Middle);
    Tap(Middle + Vec2(20, 0));
    EXPECT_EQ(clicks, 3) << "a second tap on the same thing counts";

    popup->SetActive(true);
    // At 300 units apart, the tap on Middle is no second half of this one, so it presses Close at
    // once.
    Tap(Middle + Vec2(300, 0));
    Tap(Middle);
    EXPECT_EQ(farClicks, 1);
    EXPECT_FALSE(popup->IsActive()) << "a quick tap elsewhere is one of its own";

    // Nothing is uncovered while the first is still there: a quick tap just beside it is meant.
    const auto pair = MakeCanvas(
        R"("Left": {"components": {"RectTransform": {"size": 40, "position": [-21, 0]}, "Button": {}, "Image": {}}},
                                    "Right": {"components": {"RectTransform": {"size": 40, "position": [21, 0]}, "Button": {}, "Image": {}}})");
    pair->GetComponent<Canvas>()->sortOrder = 2;
    int rightClicks = 0;
    pair->Find("Right")->GetComponent<Button>()->OnClick.Add(this, [&rightClicks] { ++rightClicks; });
    Advance(0.5);
    // The buttons reach from -41 to -1 and from 1 to 41, so these taps, 20 units apart, land on
    // different ones. The same distance was swallowed above, where the first target had gone.
    Tap(Middle + Vec2(-10, 0));
    Advance(0.1);
    Tap(Middle + Vec2(10, 0));
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(PointerTest, TheTopmostObjectThatStopsFingersIsHit) {
    const auto cover = MakeCanvas(R"("Dim": {"components": {"Image": {"tint": "#0000"}}},
                                     "Words": {"components": {"Label": {"text": "Over all"}}})");
    const auto button = MakeCanvas(OneButton)->Find("Button");
    // Both canvases have the same order here, and the one made later lies on top.
    EXPECT_EQ(HitTest::PressedAt(Middle), button);

    cover->GetComponent<Canvas>()->sortOrder = 1;
    // A fully transparent image still stops fingers, while the label above it does not.
    EXPECT_EQ(HitTest::ObjectAt(Middle), cover->Find("Dim"));
    EXPECT_FALSE(HitTest::ReachablePoint(*button));

    cover->AddComponent<LeftSideOnly>();
    // Left of the middle the cover is hit, and as it has no button, nothing is pressed. Right of
    // it the filter lets the finger through.
    EXPECT_FALSE(HitTest::PressedAt({630, 360}));
    EXPECT_EQ(HitTest::PressedAt({650, 360}), button);

    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(HitTest::PressedAt({630, 360}), button);

    button->SetLocalScale(Vec3(0));
    EXPECT_FALSE(HitTest::ObjectAt(Middle));
}

TEST_F(PointerTest, CanvasesSeenThroughACameraAreHitWhereTheyAppear) {
    const auto scene = Make(R"({"children": {
        "Eye": {"position": [3, 0, -10], "components": {"Camera": {"fieldOfView": 90}}},
        "Sign": {"position": [8, 0, 0],
                 "components": {"RectTransform": {"size": 2}, "Canvas": {"mode": "World"}, "Button": {}}},
        "Screen": {"components": {"Canvas": {"mode": "Camera", "camera": "@Eye"}}, "children": {
            "Corner": {"components": {"RectTransform": {"anchor": "TopLeft", "size": 100}, "Button": {}}}}}}})");

    // With a field of view of 90 degrees, ten units ahead, one unit is 36 pixels. The sign is 5
    // units to the right, at 820, and reaches 36 pixels each way, so 850 is on it and 860 is not.
    EXPECT_EQ(HitTest::PressedAt({850, 390}), scene->Find("Sign"));
    EXPECT_FALSE(HitTest::PressedAt({860, 360}));
    // The canvas of the camera is laid out like the screen: its corner button spans x 0 to 100 and
    // y 620 to 720.
    EXPECT_EQ(HitTest::PressedAt({95, 625}), scene->Find("Screen/Corner"));
    EXPECT_FALSE(HitTest::PressedAt({105, 625}));
}

TEST_F(PointerTest, AListScrollsInsteadOfClickingGlidesAndStaysWithinItsEnds) {
    const auto canvas = MakeCanvas(R"("View": {
        "components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "@./List"}},
        "children": {"List": {
            "components": {"RectTransform": {"anchor": "StretchTop"}, "ColumnLayout": {"fit": true}},
            "children": {"Item${i}": {"repeat": {"count": 10},
                                      "components": {"RectTransform": {"size": [400, 100]}, "Button": {}}}}}}})");
    const auto view = canvas->Find("View")->GetComponent<ScrollView>();
    const auto scrolled = [&] { return view->content->AnchoredPosition().y; };
    for (const SceneObject* item : view->content->Object().Children())
        item->GetComponent<Button>()->OnClick.Add(this, [this] { ++clicks; });
    // The gliding checked below must run on real time, since game time stands still.
    Time::SetScale(0);
    EXPECT_FALSE(HitTest::ObjectAt({640, 100})) << "the clipped part takes no fingers";

    Drag({640, 300}, {660, 400});
    EXPECT_NEAR(scrolled(), 92, 1) << "the drag less the slack of a tap, and one frame of gliding";
    Advance(3);
    EXPECT_NEAR(scrolled(), 275, 25);
    EXPECT_EQ(view->content->AnchoredPosition().x, 0);

    // Ten items of 100 in a view of 400 leave 600 to scroll. This drag pulls past that end, and
    // the list then settles back on it.
    Drag({640, 200}, {640, 700});
    EXPECT_GT(scrolled(), 600);
    Advance(2);
    EXPECT_NEAR(scrolled(), 600, 0.01);
    EXPECT_EQ(clicks, 0);
    Tap(canvas->Find("View/List/Item9"));
    EXPECT_EQ(clicks, 1);

    // The wheel acts on what lies under the mouse, so the mouse is moved over the view first. One
    // notch scrolls back by 90.
    InputFeed::MouseMove(Middle);
    InputFeed::Wheel({0, 1});
    Step();
    EXPECT_NEAR(scrolled(), 510, 0.01);
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndTellsOnlyOfChanges) {
    const auto object = MakeCanvas(R"("Slider": {
        "components": {"RectTransform": {"size": [400, 60]}, "Image": {},
                       "Slider": {"maxValue": 8, "fillImage": "@.", "handle": "@./Handle"}},
        "children": {"Handle": {"components": {"RectTransform": {"size": 40}}}}})")
                            ->Find("Slider");
    const auto slider = object->GetComponent<Slider>();
    std::vector<float> told;
    slider->OnValueChanged.Add(this, [&](float value) { told.push_back(value); });

    // The slider reaches from 440 to 840, so 540 is a quarter of 8, or 2. The later moves leave it
    // but still steer it, and both are held at 8, so the second tells nothing.
    Press({540, 360});
    MoveTo({1000, 100});
    MoveTo({1100, 100});
    Release();
    slider->SetValueWithoutNotify(6);

    EXPECT_THAT(told, ElementsAre(2, 8));
    EXPECT_EQ(object->GetComponent<Image>()->FillAmount(), 0.75f);
    // A value of 6 is three quarters of the way, so the handle stands at 440 + 300.
    EXPECT_EQ(object->Find("Handle")->Position().x, 740);
}

TEST_F(PointerTest, ATextInputTakesWholeCharactersUpToItsLimitWhileFocused) {
    const auto input = MakeCanvas(R"("Name": {"components": {"RectTransform": {"size": [400, 60]}, "Label": {},
        "TextInput": {"label": "@.", "characterLimit": 8}}})")
                           ->GetComponentInChildren<TextInput>();
    const auto type = [&](std::string_view text) {
        InputFeed::Text(text);
        Step();
    };

    type("early");
    Tap(input);
    EXPECT_TRUE(Input::IsTyping());
    // The first backspace finds nothing to delete, and the second takes ñ whole, though it is two
    // bytes. The limit counts characters: é, the six of the tag and ü make 8, and x is dropped.
    type("\béñ\b<king>üx");
    EXPECT_EQ(input->Text(), "é<king>ü");
    // Typed tags are shown as written, not obeyed as in other labels.
    EXPECT_TRUE(IsShown("é<king>ü"));

    Tap({10, 10});
    type("\b");
    EXPECT_EQ(input->Text(), "é<king>ü");
    Tap(input);
    input->Object().SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
