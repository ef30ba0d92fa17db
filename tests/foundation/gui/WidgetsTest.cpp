/*
 * Builds small interfaces from JSON, moves the clock, the finger or the camera, and compares the
 * texts, places and sizes that come of it. OnCanvas keeps the widget under test in a field that
 * TextAt and PlaceOf read, so it has to run before them. FollowedPoint and Slot add a camera and
 * points in the world, whose followers are laid out on that canvas; LookAtSlotFrom then turns the
 * slot's camera. The small views at the top note in a string what lists and tabs tell them, so the
 * order can be compared too.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/audio/NQAudioSettings.h"
#include "foundation/core/PlayerDatas.h"
#include "foundation/gui/BaseDataViewKVT.h"
#include "foundation/gui/GetPointBarKVT.h"
#include "foundation/gui/GroupGUIKVT.h"
#include "foundation/gui/ListItemViewKVT.h"
#include "foundation/gui/ScrollSnapRectKVT.h"
#include "foundation/gui/Speech.h"
#include "foundation/gui/TimerKVT.h"
#include "foundation/gui/UIFollowPointKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;
using testing::ElementsAre;

struct LetterView : ItemViewKVT<char> {};

// An item adds its letter, its index and a space, as in "a0 ", and the end of a showing adds
// "done". A showing that was cut off can thus be told by its missing "done".
struct LetterList : DelayListItemViewKVT<LetterView, char> {
    void OnItemDisplayed(Ref<LetterView> item, int index) override {
        story += fmt::format("{}{} ", item->HoldingData(), index);
    }
    void OnDisplayed() override { story += "done"; }
    std::string story;
};

struct EntryView : BaseDataViewKVT<BaseDataKVT> {};
struct EntryList : ListItemViewKVT<EntryView, Ref<BaseDataKVT>> {};

struct LetterTab : BaseTabKVT<char> {};

struct LetterTabs : GroupGUIKVT<char> {
    std::vector<char> Datas() const override { return {'a', 'b'}; }
    // The underscore becomes a line break on the tab, where the test finds "Big" and "B" on two
    // lines.
    std::vector<std::string> Titles() const override { return {"A", "Big_B"}; }
    void Display(const char& letter) override { story += letter; }
    std::string story;
};

/// Has the point show its follower in the middle of a frame: as a slot that gets a twin shows Merge, or, after
/// movement, as the player steps into the trigger of a button.
struct ShowsFollower : Component {
    void OnUpdate() override {
        if (!afterMovement) Show();
    }
    void OnLateUpdate() override {
        if (afterMovement) Show();
    }
    void Show() {
        // The field is emptied in the same step, so the follower is asked for once and the
        // component does nothing in later frames.
        if (point) std::exchange(point, {})->Follower();
    }
    Ref<BasicFPKVT> point;
    bool afterMovement = false;
};

// The JSON of the tests names these components as text, so they have to be registered before a
// scene is built from it.
const Register<LetterView, LetterList, EntryView, EntryList, LetterTab, LetterTabs, ShowsFollower> classes;

class Widgets : public EngineTest {
protected:
    /// An object called "It", on a canvas of 1280 by 720.
    template <class T = RectTransform>
    Ref<T> OnCanvas(const std::string& json) {
        // A second call replaces the field but leaves the earlier canvas in the scene, where it
        // can still take taps unless it is hidden or the game is restarted.
        it = Make(R"({"components": {"Canvas": {}}, "children": {"It": )" + json + "}}")->Find("It");
        Step();
        return it->GetComponent<T>();
    }

    /// A point 5 to the right of and 10 ahead of a camera with a view 90 degrees wide, followed by a follower 50 wide.
    Ref<SceneObject> FollowedPoint() {
        // At 90 degrees, half the view is as high as the point is far: 10 units fill half of the
        // 720, which is 360. The point's 5 units to the right therefore come to 180 from the
        // middle.
        Make(R"({"components": {"Camera": {"fieldOfView": 90}}})");
        OnCanvas(
            R"({"components": {"RectTransform": {}, "TransformFollowerManagerKVT": {"worldFollowerParent": "@It", "mainCavas": "@"}}})");
        const std::string prefab =
            AddContent(R"({"components": {"RectTransform": {"size": 50}, "TransformFollowerUIKVT": {}}})");
        return Make(R"({"position": [5, 0, 10], "components": {"BasicFPKVT": {"followerPrefab": ")" + prefab +
                    R"("}}})");
    }

    /// A slot, at the origin, with Sell and Merge 1.3 high, Merge a row above Sell, both right of the point as in the
    /// game; over it, a little aside, the name, rarity and income of a large zorblet. The camera is 8 metres off.
    Ref<SceneObject> Slot() {
        eye = Make(R"({"components": {"Camera": {}}})");
        OnCanvas(R"({"components": {"RectTransform": {},
            "TransformFollowerManagerKVT": {"worldFollowerParent": "@It", "mainCavas": "@", "buttonBerth": 16, "signReach": 2.5},
            "WorldSignRules": {"berth": 14, "tallestLine": 40, "signReach": 2, "screenUnit": [1280, 720], "placesPerSecond": 20}}})");
        // A pivot outside the button sets it off from its point. With 0.442 of the width of 190,
        // the left edge lies 84 to the right. Half the height of 84 puts Sell's lower edge 42
        // below the point and its upper edge 42 above; 0.62 of it puts Merge's lower edge 52
        // above. The gap of 10 is less than the berth of 16, so the layout has to move them apart.
        const auto button = [&](float pivotY) {
            return AddContent(fmt::format(
                R"({{"components": {{"RectTransform": {{"size": [190, 84], "pivot": [-0.442, {}]}}, "TransformFollowerUIKVT": {{}}}}}})",
                pivotY));
        };
        const auto slot = Make(fmt::format(R"({{"children": {{
            "Buttons": {{"children": {{
                "Sell": {{"position": [0, 1.3, 0], "components": {{"BasicFPKVT": {{"followerPrefab": "{}"}}}}}},
                "Merge": {{"position": [0, 1.3, 0], "components": {{"BasicFPKVT": {{"followerPrefab": "{}"}}}}}}}}}},
            "Bar": {{"position": [0.5, 2.2, 0], "children": {{
                "Income": {{"position": [0, 0.2, 0], "components": {{"Label": {{"text": "$4.8M/s", "size": 0.42, "billboard": true}}}}}},
                "Rarity": {{"position": [0, 0.56, 0], "components": {{"Label": {{"text": "KING", "size": 0.3, "billboard": true}}}}}},
                "Name": {{"position": [0, 0.9, 0], "components": {{"Label": {{"text": "ZORBULUS REX", "size": 0.34, "billboard": true}}}}}}}}}}}}}})",
                                           button(0.5), button(-0.62)));
        LookAtSlotFrom(0);
        return slot;
    }

    // The camera is tilted by 10 degrees and set back by 8 along its own line of sight, so the
    // point 1.3 above the slot stays in the middle of the screen at every heading. Slot has to
    // have made the camera before.
    void LookAtSlotFrom(float heading) {
        const Quat turn = FromEuler({10, heading, 0});
        eye->SetRotation(turn);
        eye->SetPosition(Vec3(0, 1.3f, 0) - turn * axis::Forward * 8.0f);
    }

    static Rect ScreenRectOf(Ref<SceneObject> point) {
        return point->GetComponent<BasicFPKVT>()->Follower()->GetComponent<RectTransform>()->ScreenRect();
    }

    Ref<SceneObject> eye;

    std::string TextAt(std::string_view path) const { return it->Find(path)->GetComponent<Label>()->Text(); }
    Vec2 PlaceOf(std::string_view path) const {
        return it->Find(path)->GetComponent<RectTransform>()->AnchoredPosition();
    }

    void Tap() {
        InputFeed::Tap(Middle);
        Step(3);
    }

    /// Lets go without speed, and waits until all has come to rest.
    void Drag(Vec2 way, double hold) {
        InputFeed::FingerDown(1, Middle);
        // The finger goes in unequal parts: for a way of 150 it stands at 0, 15, 30 and 150 in
        // four successive frames.
        for (const float share : {0.0f, 0.1f, 0.2f, 1.0f}) {
            InputFeed::FingerMove(1, Middle + way * share);
            Step();
        }
        // The hold is part of the time that the finger is down, so it decides whether a view takes
        // the drag for a quick swipe.
        Advance(hold);
        InputFeed::FingerUp(1);
        Advance(2);
    }

    // The middle of a screen of 1280 by 720, where a widget without a position of its own lies, so
    // taps and drags begin on it.
    static constexpr Vec2 Middle{640, 360};
    Ref<SceneObject> it;
};

TEST_F(Widgets, ADelayedListRevealsOnRealTimeAndANewShowingReplacesIt) {
    const auto list =
        OnCanvas<LetterList>(R"({"components": {"LetterList": {"prefab": "@It/Item", "itemParent": "@It/Items",
        "timeDelay": 0.1}}, "children": {"Item": {"components": {"LetterView": {}}}, "Items": {}}})");
    // With game time at a standstill, the items can only come in real time.
    Time::SetScale(0);
    list->Display({'a', 'b', 'c', 'd'});
    // The first item comes at once and the second after 0.1 s, so at 0.15 s the showing is cut off
    // after b. The new one starts then: x at once, y at 0.25 s. At 0.3 s it has not ended yet, as
    // a delay follows the last item too.
    Advance(0.15);
    list->Display({'x', 'y'});
    EXPECT_EQ(it->Find("Items")->Children().size(), 1u);
    Advance(0.15);
    EXPECT_EQ(list->story, "a0 b1 x0 y1 ");
    Advance(1);
    EXPECT_EQ(list->story, "a0 b1 x0 y1 done");

    const auto first = list->GetItem(0);
    list->Remove(first);
    // The second removal must change nothing. After the first, y has moved up to index 0, so z
    // comes in at index 1, and it is shown by the view that was taken out rather than by a new
    // one.
    list->Remove(first);
    list->AddItem('z');
    EXPECT_EQ(list->GetItem(1), first);
    EXPECT_EQ(first->Index(), 1);
}

TEST_F(Widgets, AListShowsCatalogueEntriesAtOnce) {
    const auto list =
        OnCanvas<EntryList>(R"({"components": {"EntryList": {"prefab": "@It/Item", "itemParent": "@It/Items"}},
        "children": {"Items": {}, "Item": {"components": {"Label": {}, "Image": {},
            "EntryView": {"nameText": "@.", "descriptionText": "@./More", "avatarImage": "@."}},
            "children": {"More": {"components": {"Label": {}}}}}}})");
    const auto entry = MakeAsset<BaseDataKVT>(R"({"class": "BaseDataKVT", "Name": "Bloop"})");
    list->Display({entry, entry, entry});
    // The shorter list has to leave no views of the longer one behind.
    list->Display({entry});
    EXPECT_EQ(it->Find("Items")->Children().size(), 1u);
    EXPECT_EQ(list->GetItem(0)->GetComponent<Label>()->Text(), "Bloop");
}

TEST_F(Widgets, ATabShowsItsPageUnlessItIsSelected) {
    const auto popup =
        OnCanvas<LetterTabs>(R"({"components": {"LetterTabs": {"tabPrefab": "@It/Tab", "tabsParent": "@It"}},
        "children": {"Tab": {"components": {"RectTransform": {"size": 100}, "Image": {}, "Label": {}, "Button": {},
                                            "LetterTab": {"titleText": "@.", "bgImage": "@."}}}}})");
    popup->Open();
    // Opening shows page a. Both tabs lie in the middle with b's on top, so the first tap shows b
    // and the second, on the tab now selected, shows nothing.
    Tap();
    Tap();
    EXPECT_EQ(popup->story, "ab");
    EXPECT_EQ(it->Children().back()->GetComponent<Label>()->Text(), "Big\nB");
}

TEST_F(Widgets, IconsLandOneAfterAnotherAndGoBackToThePool) {
    const auto bar = OnCanvas<GetPointBarKVT>(R"({"components": {"RectTransform": {"size": 40}, "Image": {},
        "GetPointBarKVT": {"target": "@It", "scaleTarget": "@It", "iconPrefab": "Templates/Ui/JumpIcon"}}})");
    // The icons have to fly in real time, since a reward may be shown while the game stands still.
    Time::SetScale(0);
    std::string story;
    bar->Get(3, {100, 100, 0}, {this, [&] { story += '.'; }}, {this, [&] { story += '!'; }});
    const Ref<SceneObject> icon = it->Children().front();
    // The icon takes on the size of the bar, which is 40.
    EXPECT_EQ(icon->GetComponent<RectTransform>()->Size(), Vec2(40));
    // A dot stands for an icon that lands and the mark for the end of all. At 1.1 s only the first
    // has arrived, in the middle where the target is, and the bar is swollen from it. By 1.4 s the
    // other two have followed.
    Advance(1.1);
    EXPECT_EQ(story, ".");
    EXPECT_LT(glm::distance(Vec2(icon->Position()), Middle), 0.1);
    EXPECT_GT(it->LocalScale().x, 1.1);
    Advance(0.3);
    EXPECT_EQ(story, "...!");
    // An icon left under the bar would still be a child of it here, so an empty bar shows that all
    // have gone back.
    EXPECT_TRUE(it->Children().empty());
}

TEST_F(Widgets, AToggleDipsUnderTheFingerAndFlipsItsSetting) {
    // Stored before the widget is made, so its first caption has to come from the setting.
    PlayerDatas::SetCanVibrate(false);
    OnCanvas(R"({"from": "Templates/Ui/Button", "components": {"VibrateTogglerKVT": {}, "ToggleButtonKVT":
        {"configs": [{"TitleText": "@It/Caption", "ActiveTitle": "On", "DisableTitle": "Off"}]}}})");
    EXPECT_EQ(TextAt("Caption"), "Off");
    InputFeed::FingerDown(1, Middle);
    // The finger is still down here: the dip comes with the touch, while the setting is looked at
    // only after the release.
    Step(2);
    EXPECT_FLOAT_EQ(it->LocalScale().x, 0.925f);
    InputFeed::FingerUp(1);
    Advance(0.5);
    EXPECT_EQ(it->LocalScale().x, 1);
    EXPECT_TRUE(PlayerDatas::CanVibrate());
    EXPECT_EQ(TextAt("Caption"), "On");
}

TEST_F(Widgets, AVolumeSliderStoresOnlyWhatThePlayerChooses) {
    using enum AudioMixerGroupType;
    // The channel is off when the slider is made, which takes the slider from 1 down to 0. That
    // change comes from the widget, not from the player. Were it stored, the volume would read 0
    // once the channel is on again, instead of 1.
    NQAudioSettings::SetOn(BgMusic, false);
    const auto slider = OnCanvas<Slider>(R"({"components": {"RectTransform": {"size": 200}, "Slider": {"value": 1},
        "AudioSettingSliderKVT": {"mixerType": "BgMusic", "slider": "@It"}}})");
    NQAudioSettings::SetOn(BgMusic, true);
    EXPECT_TRUE(slider->Value() == 0 && NQAudioSettings::GetVolumn(BgMusic) == 1);
    // A tap on the middle of the slider chooses one half, and this time the value is stored.
    Tap();
    EXPECT_NEAR(NQAudioSettings::GetVolumn(BgMusic), 0.5, 0.01);
}

TEST_F(Widgets, ACountdownRunsWhileHiddenAndCanBeHeld) {
    const auto timer = OnCanvas<TimerKVT>(R"({"components": {"TimerKVT": {"type": "minute"}}})");
    int finished = 0;
    timer->CountDown(9, {this, [&] { finished += 100; }});
    // The second countdown replaces the first, whose callback would add 100. A final count of 1
    // shows that only the second one finished, and only once.
    timer->CountDown(3, {this, [&] { ++finished; }});
    it->SetActive(false);
    Advance(1.5);
    timer->StopCountDown(false);
    // Longer than the whole countdown, so one that was not really held would have ended by now.
    Advance(9);
    EXPECT_EQ(timer->CountDownText()->Text(), "00:02");
    timer->ContinueCountDown();
    Advance(1.1);
    EXPECT_EQ(timer->CountDownText()->Text(), "00:01");
    EXPECT_EQ(finished, 1);
}

TEST_F(Widgets, AFollowerTracksItsPointAndSharesItsFate) {
    const auto point = FollowedPoint();
    const auto follower = point->GetComponent<BasicFPKVT>()->Follower();
    const auto rect = follower->GetComponent<RectTransform>();
    EXPECT_NEAR(rect->AnchoredPosition().x, 180, 0.01);

    // The point is now behind the camera and has no place on the screen, so its follower is moved
    // far outside, to 9999 both ways.
    point->SetPosition({5, 0, -10});
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(9999));
    point->SetActive(false);
    EXPECT_FALSE(follower->Object().IsActive());
    point->SetActive(true);
    // Hiding the point only hides the follower. When the point returns it has the same follower,
    // not a new one, and it is the end of the point that ends it.
    EXPECT_TRUE(follower->Object().IsActive() && point->GetComponent<BasicFPKVT>()->Follower() == follower);
    point->Destroy();
    Step(2);
    EXPECT_FALSE(follower);
}

TEST_F(Widgets, AFollowerWithNoPlaceClearOfTheInterfacesButtonsIsNotShown) {
    const auto point = FollowedPoint();
    const auto rect = point->GetComponent<BasicFPKVT>()->Follower()->GetComponent<RectTransform>();
    Step();
    EXPECT_NEAR(rect->AnchoredPosition().x, 180, 0.01) << "where nothing is in its way";

    // A button of the interface as large as the screen leaves it nowhere that a tap would not be the button's.
    Make(R"({"components": {"Canvas": {"sortOrder": -1}}, "children": {"Cover": {
        "components": {"RectTransform": {"size": 4000}, "Image": {}, "Button": {}}}}})");
    Step(2);
    // The same place far outside as for a point behind the camera: the follower is out of sight
    // and out of reach.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(9999));
}

TEST_F(Widgets, AFollowerKeepsOffTheInterfacesGraphicsNearItButDoesNotGoFarForThem) {
    // The follower is 50 square, its middle 180 right of the middle of the screen.
    struct Case {
        Vec2 size, position;
        Vec2 stands;
    };
    for (const auto& [size, position, stands] : {
             // The follower reaches 25 down from its middle at 0, while the hint goes from -40 to
             // -20. They overlap by 5, so the follower stands at 5. The panel reaches 200 to each
             // side, so clearing it would take a move of 225, and the follower stays where it is.
             Case{{60, 20}, {180, -30}, {180, 5}},  // a hint that covers its lower edge: up by the overlap
             Case{{400, 400}, {180, 0}, {180, 0}},  // a panel that it would have to go far to clear: over it
         }) {
        const auto point = FollowedPoint();
        const auto rect = point->GetComponent<BasicFPKVT>()->Follower()->GetComponent<RectTransform>();
        // The graphic takes no taps, so it is something to keep off where possible, unlike the
        // button that hides a follower in the test before.
        Make(fmt::format(R"({{"components": {{"Canvas": {{"sortOrder": -1}}}}, "children": {{"Hint": {{
            "components": {{"RectTransform": {{"size": [{}, {}], "position": [{}, {}]}}, "Image": {{"raycastTarget": false}}}}}}}}}})",
                         size.x, size.y, position.x, position.y));
        Step(2);
        EXPECT_NEAR(rect->AnchoredPosition().x, stands.x, 0.02) << "beside " << size.x;
        EXPECT_NEAR(rect->AnchoredPosition().y, stands.y, 0.02) << "beside " << size.x;
        // The next case needs a scene without this case's hint, camera and point.
        Restart();
    }
}

TEST_F(Widgets, ASlotsButtonsKeepTheirOrderAndStayByTheSlotInEveryFrameOfASlowTurn) {
    // A full turn takes 1440 frames at the first speed and 240 at the second, so the layout is
    // tried with small and with larger changes from one frame to the next.
    for (const float perFrame : {0.25f, 1.5f}) {
        const auto slot = Slot();
        const auto sell = slot->Find("Buttons/Sell");
        const auto merge = slot->Find("Buttons/Merge");
        // Asking for the follower is what brings it up, so the results are not kept. The 0.2 s
        // after both give the layout time to settle before the turn is measured.
        sell->GetComponent<BasicFPKVT>()->Follower();
        merge->GetComponent<BasicFPKVT>()->Follower();
        Advance(0.2);
        const auto camera = eye->GetComponent<Camera>();
        // Where Sell stands from the point that it follows, frame by frame.
        std::vector<Vec2> offsets;
        for (float heading = 0; heading < 360; heading += perFrame) {
            LookAtSlotFrom(heading);
            Step();
            const Rect below = ScreenRectOf(sell);
            const Rect above = ScreenRectOf(merge);
            // A follower without a place stands at 9999, so an edge below 9000 means that it is
            // shown. Going on with a hidden one would spoil the offsets collected here.
            ASSERT_LT(below.min.x, 9000) << "none is hidden, at " << heading;
            EXPECT_NEAR(above.min.x, below.min.x, 0.01) << "at " << heading;
            // Merge has to stay above Sell, with their left edges in line and the gap of exactly
            // one berth that the manager was given.
            EXPECT_NEAR(above.min.y, below.Max().y + 16, 0.01) << "a berth apart, at " << heading;
            // Taken from where the point is on the screen in the same frame, so what remains is
            // the button's own movement and not the camera's.
            offsets.push_back(below.min - Vec2(camera->WorldToScreen(Vec3(0, 1.3f, 0))));
        }
        int jumps = 0;
        for (std::size_t i = 1; i < offsets.size(); ++i) {
            // Over its point, Sell's left edge is 84 right of it and its middle level with it; it may step aside for
            // the labels over the slot, but not far.
            EXPECT_LT(glm::distance(offsets[i], Vec2(84, -42)), 90) << "by the slot, at " << i * perFrame;
            // A smaller step than 10 is taken as smooth movement. What is counted is a change of
            // place that a player would see as a leap.
            if (glm::distance(offsets[i], offsets[i - 1]) < 10) continue;
            ++jumps;
            // A leap is a flicker if the next frame finds the button within 1 of where it stood
            // before the leap. The last frame has no next one to compare with.
            const bool isBack = i + 1 < offsets.size() && glm::distance(offsets[i + 1], offsets[i - 1]) < 1;
            EXPECT_FALSE(isBack) << "out of place for one frame, at " << i * perFrame << " degrees a turn of "
                                 << perFrame;
        }
        EXPECT_LE(jumps, 2) << "only as the labels stop standing in the way, at " << perFrame;
        Restart();
    }
}

TEST_F(Widgets, FollowersStandInTheFrameOneComesWhereTheyStay) {
    // The follower is asked for once in the update and once in the late update, after movement. In
    // both cases it has to be laid out before the same frame ends.
    for (const bool afterMovement : {false, true}) {
        const auto slot = Slot();
        const auto sell = slot->Find("Buttons/Sell");
        const auto merge = slot->Find("Buttons/Merge");
        sell->GetComponent<BasicFPKVT>()->Follower();
        Advance(0.2);

        // Sell has stood alone until now. Merge comes in the next frame, and the two have to share
        // the space at once.
        const auto shows = Add<ShowsFollower>();
        shows->point = merge->GetComponent<BasicFPKVT>();
        shows->afterMovement = afterMovement;
        Step();
        // Noted in the very frame in which Merge appears. If the layout needed another frame, the
        // places after three more steps would differ from these.
        const Vec2 sellThen = ScreenRectOf(sell).min;
        const Vec2 mergeThen = ScreenRectOf(merge).min;
        Step(3);
        EXPECT_EQ(ScreenRectOf(merge).min, mergeThen) << "after movement: " << afterMovement;
        EXPECT_EQ(ScreenRectOf(sell).min, sellThen) << "after movement: " << afterMovement;
        Restart();
    }
}

// The number of pages goes into the repeat count, so 0 gives a pager without any page. The label
// takes no touches, which leaves the drags to the view, and the button has no size and cannot be
// hit by accident.
std::string Pager(int pages) {
    return R"({"components": {"RectTransform": {"size": 300},
        "ScrollView": {"content": "@It/Pages", "horizontal": true, "vertical": false},
        "ScrollSnapRectKVT": {"autoInit": true, "pageCountText": "@It/Count", "prevButton": "@It/Back",
                              "hideTransitionButton": true, "_showPageSelection": true}},
        "children": {"Count": {"components": {"Label": {"raycastTarget": false}}}, "Back": {"components": {"Button": {}, "RectTransform": {"size": 0}}},
          "Pages": {"components": {"RectTransform": {"size": 0}}, "children": {"Page${n}": {
            "repeat": {"count": )" +
           std::to_string(pages) + R"(},
            "components": {"RectTransform": {"size": 300}}}}}}})";
}

TEST_F(Widgets, APagerFlipsOnAQuickSwipeAndOtherwiseSnapsToTheNearestPage) {
    OnCanvas(Pager(3));
    // The pages stand 320 apart, with the third at 320 and the second at 0. The strip therefore
    // has to be at 320 to show the first page and at 0 to show the second.
    EXPECT_EQ(PlaceOf("Pages").x, 320);
    EXPECT_EQ(PlaceOf("Pages/Page3").x, 320);
    // The way of 150 is less than half of the 320 between two pages, so after a long hold the
    // nearest page is still the first. The same way with the shorter hold below counts as a swipe
    // and goes on to the second page.
    Drag({-150, 0}, 0.4);
    EXPECT_EQ(PlaceOf("Pages").x, 320);
    // There is nothing before the first page, so the button for going back is hidden there and
    // returns on the second page.
    EXPECT_FALSE(it->Find("Back")->IsActive());
    Drag({-150, 0}, 0.2);
    EXPECT_EQ(PlaceOf("Pages").x, 0);
    EXPECT_EQ(TextAt("Count"), "2/3");
    EXPECT_TRUE(it->Find("Back")->IsActive());
}

TEST_F(Widgets, APagerWithNoPagesIgnoresEverything) {
    const auto pager = OnCanvas<ScrollSnapRectKVT>(Pager(0));
    // With no page to go to, neither the calls nor the drag may look one up, and the count has to
    // stay at "0/0".
    pager->NextScreen();
    pager->GoToPage(2);
    Drag({-150, 0}, 0.1);
    EXPECT_EQ(TextAt("Count"), "0/0");
}

TEST_F(Widgets, ADragGoesToTheViewThatScrollsItsWay) {
    // Two ways to build a list inside a sideways view: the first uses a scroll view made for
    // nesting, the second an ordinary one whose content carries a component that passes the drag
    // to either view.
    for (const std::string inner :
         {R"("NestedChildScrollRectKVT": {"content": "@./Tall"})", R"("ScrollView": {"content": "@./Tall"})"}) {
        const bool isRouted = inner.starts_with("\"ScrollView");
        const std::string router =
            R"(, "PropogateDragKVT": {"horizontalScrollView": "@It", "verticalScrollView": "@.."})";
        OnCanvas(
            R"({"components": {"RectTransform": {"size": 300}, "ScrollView": {"content": "@./Wide", "horizontal": true, "vertical": false}},
            "children": {"Wide": {"components": {"RectTransform": {"size": [900, 300]}},
            "children": {"List": {"components": {"RectTransform": {"size": [900, 300]}, )" +
            inner + R"(},
            "children": {"Tall": {"components": {"RectTransform": {"size": 900})" +
            (isRouted ? router : "") + "}}}}}}}}");
        // Mostly sideways, so the outer view moves. The list must not take even the small upward
        // share of 20, which is why its place is compared with exactly 0.
        Drag({-100, 20}, 0.5);
        EXPECT_TRUE(PlaceOf("Wide").x < -50 && PlaceOf("Wide/List/Tall").y == 0) << inner;
        const float before = PlaceOf("Wide").x;
        // Mostly upward, so now the list moves and the outer view has to stay exactly where the
        // first drag left it.
        Drag({20, 100}, 0.5);
        EXPECT_TRUE(PlaceOf("Wide").x == before && PlaceOf("Wide/List/Tall").y > 50) << inner;
        // The next round builds another canvas in the same place, and this one would otherwise
        // still be there to take its touches.
        it->SetActive(false);
    }
}

TEST_F(Widgets, APanelFollowsTheSafeArea) {
    const auto panel = OnCanvas(R"({"components": {"RectTransform": {}, "UpdateCanvasSafeSizeKVT": {}}})");
    Screen::SetSafeArea({{128, 0}, {1152, 720}});
    Step();
    EXPECT_NEAR(panel->ScreenRect().min.x, 128, 0.01);
    // The left edge is now a twentieth of the width and no longer a tenth. A panel that kept its
    // old share of the screen would begin at 256 instead of 128.
    Screen::Resize({2560, 720});
    Screen::SetSafeArea({{128, 0}, {1152, 720}});
    Step();
    EXPECT_NEAR(panel->ScreenRect().min.x, 128, 0.01);
}

TEST_F(Widgets, ABubbleTypesSkipsOnAClickAndMovesOnByItself) {
    const auto speech = OnCanvas<Speech>(R"({"components": {"RectTransform": {}, "Label": {}, "Button": {},
        "Speech": {"mainButton": "@It", "speechText": "@It", "timeDoText": 0.1}}})");
    const auto label = it->GetComponent<Label>();
    int finished = 0;
    speech->StartConversation({"Hello_there", "Bye"}, {this, [&] { ++finished; }});
    // One letter comes every 0.1 s, so three of them stand after 0.33 s.
    Advance(0.33);
    EXPECT_EQ(label->Text(), "Hel");
    // While letters are still coming, a click completes the text, with the underscore as a line
    // break. A click on the complete text goes on to the next one.
    Tap();
    EXPECT_EQ(label->Text(), "Hello\nthere");
    Tap();
    // Nobody clicks from here on. The three letters of the last text are out well before this
    // moment, and the bubble still shows them; soon after, it closes by itself and reports the end
    // once.
    Advance(1.1);
    EXPECT_EQ(label->Text(), "Bye");
    Advance(0.4);
    EXPECT_TRUE(finished == 1 && !it->IsActive());
}

}  // namespace
