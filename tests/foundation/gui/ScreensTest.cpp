/*
 * Opens and closes screens, popups, a transition and the click tutorial, and checks what they do
 * to the game's time, to input and to their callbacks. Templates are put under the resource path
 * that the controller looks in, so a screen can be opened by its type alone. Much of it turns on
 * moments: the clock is stopped between two steps of an animation to see which has ended.
 * Callbacks count or note their calls, since one that runs twice is as wrong as one that never
 * runs.
 */
#include <gmock/gmock.h>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameExtensionsKVT.h"
#include "foundation/core/NQEManagerKVT.h"
#include "foundation/core/PlayerDatas.h"
#include "foundation/gui/GUIControllerKVT.h"
#include "foundation/gui/RateGUIKVT.h"
#include "foundation/gui/TransitionGUIKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;
using testing::ElementsAre;

struct PlainPause : BasePauseGUI {
    void OnOpened() override { ++opened; }
    int opened = 0;
};
struct AnimatedPause : PlainPause {};
// It has neither a template nor a registration, so that opening it has to fail.
struct Homeless : BaseGUI {};
const Register<PlainPause, AnimatedPause> classes;

class Screens : public EngineTest {
protected:
    Screens() { Resources::AddFile("GUI/PlainPause.json", R"({"components": {"PlainPause": {}}})"); }

    /// It fades for 0.4 s, while its panel waits 0.2 s and then slides for 0.3 s.
    Ref<AnimatedPause> OpenAnimated(const std::string& animator = R"({"animatingInteractable": false})") {
        // Slow takes 9 s but is marked as not to be waited for, and Own is not driven by the
        // screen's animator at all. Neither may hold up the opening, which therefore ends at 0.2 +
        // 0.3 = 0.5 s with the panel.
        Resources::AddFile("GUI/AnimatedPause.json",
                           R"({"components": {"AnimatedPause": {}, "GUIAnimKVT": )" + animator + R"(,
            "GraphicFadeKVT": {"visibleConfigs": {"Alpha": 1, "TimeDo": 0.4}, "hiddenConfigs": {"TimeDo": 0.4}}},
            "children": {
              "Panel": {"components": {"GraphicMoveKVT": {"delayPlay": 0.2, "visibleConfigs": {"TimeDo": 0.3},
                                                          "hiddenConfigs": {"AnchorPosition": [0, -90], "TimeDo": 0.3}}}},
              "Slow": {"components": {"GraphicScaleKVT": {"mustWait": false, "visibleConfigs": {"TimeDo": 9}}}},
              "Own": {"components": {"GraphicScaleKVT": {"ControlByGUIAnim": false}}}}})");
        return gui->Open<AnimatedPause>();
    }

    Ref<GUIControllerKVT> gui = GUIControllerKVT::Ins();
};

TEST_F(Screens, TheGameIsPausedUntilTheLastPopupBeginsToClose) {
    const auto plain = gui->Open<PlainPause>();
    EXPECT_EQ(gui->Open<PlainPause>(), plain);
    // Opening a screen that is already open gives the same object, but it is told again that it
    // was opened.
    EXPECT_EQ(plain->opened, 2);
    const auto animated = OpenAnimated();
    std::vector<float> scalesAtClose;
    animated->OnClose({this, [&] { scalesAtClose.push_back(Time::Scale()); }});

    gui->Close<PlainPause>();
    // The second close must not count. If it took away another popup's share of the pause, time
    // would run while the animated one is still open.
    gui->Close<PlainPause>();
    EXPECT_FALSE(plain->Object().IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    gui->HideAllGUI();
    // Time runs again as soon as the closing begins, while the object is still active for its
    // closing animation.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(animated->Object().IsActive());
    animated->Close();
    // The listener ran once, although the popup was closed twice, and it ran before the pause was
    // lifted.
    EXPECT_THAT(scalesAtClose, ElementsAre(0));
}

TEST_F(Screens, OpeningEndsWithTheLastAnimationThatMustBeWaitedFor) {
    const auto screen = OpenAnimated();
    const auto group = screen->GetComponent<CanvasGroup>();
    const auto panel = screen->Object().Find("Panel")->GetComponent<RectTransform>();
    // Three moments of the opening follow. At 0.15 s the panel still waits at its hidden place; at
    // 0.45 s the fade is done but the panel is sliding, so input stays blocked; at 0.55 s both are
    // done and the screen is reported as opened.
    Advance(0.15);
    EXPECT_EQ(panel->AnchoredPosition().y, -90);
    Advance(0.3);
    EXPECT_TRUE(group->Alpha() == 1 && !group->interactable && screen->opened == 0);
    Advance(0.1);
    EXPECT_TRUE(panel->AnchoredPosition().y == 0 && group->interactable && screen->opened == 1);
    EXPECT_EQ(screen->Object().Find("Own")->LocalScale(), Vec3(1));
}

TEST_F(Screens, AnInterruptedAnimationNeverFinishes) {
    const auto screen = OpenAnimated();
    // The opening needs 0.5 s, so the close falls into the middle of it. A leftover of the opening
    // would report the screen as opened during the second that follows.
    Advance(0.3);
    screen->Close();
    Advance(1);
    EXPECT_EQ(screen->opened, 0);
    EXPECT_FALSE(screen->Object().IsActive() || BasePopupGUIKVT::HasOpeningPopup());
}

TEST_F(Screens, ReopeningWithoutAnAnimationCancelsTheClosing) {
    const auto screen = OpenAnimated(R"({"skipOpenAnim": true, "animatingInteractable": false})");
    screen->Close();
    // The closing has run for 0.1 s. Unless the opening cancels it, it would go on and switch off
    // the screen that has just been opened.
    Advance(0.1);
    screen->Open();
    Advance(1);
    const auto group = screen->GetComponent<CanvasGroup>();
    EXPECT_TRUE(screen->Object().IsActive() && group->Alpha() == 1 && group->interactable);
}

TEST_F(Screens, AMissingTemplateIsAnError) {
    EXPECT_FALSE(gui->Close<Homeless>());
    EXPECT_FALSE(gui->Open<Homeless>());
    // Opening and closing together leave a single error.
    EXPECT_THAT(TakeErrors(), ElementsAre("[GuiController] Cant find Homeless. Please check path and prefab name to "
                                          "instantiate this GUI."));
}

TEST_F(Screens, AGoodRatingOpensTheStoreEvenInAPauseAndIsReportedOnce) {
    Settings::Set("storeAddress", "https://store.example/details");
    std::vector<int> ratings;
    RateGUIKVT::OnRate.Add(this, [&](int stars) { ratings.push_back(stars); });
    int finished = 0;
    // The game is paused before the question is asked, so the second that is waited for below
    // passes in real time only.
    NQEManagerKVT::Ins()->Pause();
    GameExtensionsKVT::CheckRateApp({this, [&] { ++finished; }});

    const auto popup = gui->GetGUI<RateGUIKVT>();
    popup->OnSelect(5);
    // After the first choice, neither another choice nor a click on close may report a second
    // rating.
    popup->OnSelect(1);
    popup->OnClickClose();
    // The caller is not told at once, but only after the popup has had time to go.
    EXPECT_EQ(finished, 0);
    Advance(1);
    EXPECT_THAT(ratings, ElementsAre(5));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Device::LastOpenedUrl(), "https://store.example/details?id=zorblet-heist");

    for (int request = 2; request <= 5; ++request) GameExtensionsKVT::CheckRateApp({this, [&] { ++finished; }});
    // The first request gave 1 and these four add one each at once, although the fifth would
    // otherwise ask again.
    EXPECT_EQ(finished, 5) << "who has been to the store is not asked again";
}

TEST_F(Screens, OnlyTheFirstAndFifthRequestAskForARating) {
    std::vector<int> asked, ratings;
    RateGUIKVT::OnRate.Add(this, [&](int stars) { ratings.push_back(stars); });
    const auto popup = gui->GetGUI<RateGUIKVT>();
    for (int request = 1; request <= 7; ++request) {
        GameExtensionsKVT::CheckRateApp();
        if (!popup->Object().IsActive()) continue;
        asked.push_back(request);
        // Three stars are reported but do not count as having rated the app, so the fifth request
        // asks again. Closing without a choice reports 0.
        request == 1 ? popup->OnSelect(3) : popup->OnClickClose();
        // The popup has to be gone before the next round, which takes an active popup to mean that
        // this request asked.
        Advance(1);
    }
    EXPECT_THAT(asked, ElementsAre(1, 5));
    EXPECT_THAT(ratings, ElementsAre(3, 0));
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
}

TEST_F(Screens, ARestartedTransitionRunsEachCallbackOnceOnRealTime) {
    const auto root = Make(R"({"components": {"TransitionGUIKVT": {"timeOpen": 0.5, "timeWait": 1, "timeClose": 0.5,
        "curtain": "@Curtain"}}, "children": {"Curtain": {"components": {"Image": {}}}}})");
    Time::SetScale(0);
    std::vector<long> tenths;
    // The small addition keeps a time that falls just short of a tenth from being rounded down to
    // the one before: 4.999 becomes 5.009 and gives 5.
    const Callback<> note{this, [&] { tenths.push_back(std::lround(std::floor(Time::RealNow() * 10 + 0.01))); }};
    TransitionGUIKVT::Ins()->ShowTransition().OnOpenComplete(note).OnClose(note).OnFinish(note);
    Advance(1);
    EXPECT_EQ(root->Find("Curtain")->GetComponent<Image>()->Tint().a, 1);
    TransitionGUIKVT::Ins()->ShowTransition();
    Advance(3);
    // The first opening ends at 0.5 s. The restart at 1 s opens until 1.5 and waits until 2.5,
    // where the closing starts, and ends at 3. The callbacks outlive the restart, but the second
    // opening does not run the first of them again.
    EXPECT_THAT(tenths, ElementsAre(5, 25, 30));
    EXPECT_FALSE(TransitionGUIKVT::Ins()->IsShowing() || root->Find("Curtain")->IsActive());
}

class ClickOverlay : public EngineTest {
protected:
    void Show() {
        NQEManagerKVT::Ins()->ShowClickTutorial(screen->GetComponent<Canvas>(), button, {this, [this] { ++finished; }});
    }

    // Declared before the button, because members are initialised in this order and the button is
    // looked up in the screen.
    Ref<SceneObject> screen =
        Make(R"({"from": "Templates/Ui/Screen", "children": {"Go": {"from": "Templates/Ui/Button"}}})");
    Ref<Button> button = screen->GetComponentInChildren<Button>();
    int finished = 0;
};

TEST_F(ClickOverlay, FinishesOnceAndUnpausesHoweverItEnds) {
    // The last ending destroys the screen that holds the button, so it has to stay last: the
    // others need both again.
    const std::function<void()> endings[] = {
        [&] { button->OnClick.Raise(), button->OnClick.Raise(); },
        [&] { screen->SetActive(false), screen->SetActive(true); },
        [&] { screen->Destroy(); },
    };
    for (const auto& end : endings) {
        finished = 0;
        Show();
        // Asking again while the tutorial is up must add neither a second pause nor a second
        // callback. A second pause would leave the scale at 0 after the end.
        Show();
        Step();
        EXPECT_EQ(Time::Scale(), 0);
        end();
        Step();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ClickOverlay, LeavesNoPauseBehindWhenTheGameEnds) {
    Show();
    Restart();
    // The tutorial is still up at the restart, and its pause must not reach into the next game.
    EXPECT_FALSE(NQEManagerKVT::Ins()->IsPaused());
}

TEST_F(ClickOverlay, IsSkippedForAHiddenButton) {
    // A click could never come from a hidden button, so the tutorial finishes at once and does not
    // pause.
    button->Object().SetActive(false);
    Show();
    EXPECT_TRUE(finished == 1 && Time::Scale() == 1);
}

TEST_F(ClickOverlay, IsSkippedWithoutItsTemplate) {
    // This puts an empty object in the place of the tutorial's template. The caller still gets its
    // callback, so the game cannot get stuck.
    Resources::AddFile("ClickTutorial.json", "{}");
    Show();
    EXPECT_TRUE(finished == 1 && Time::Scale() == 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
