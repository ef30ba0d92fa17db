/*
 * Plays the ad network's part by hand: Fill makes an ad available, events such as Hidden or
 * Rewarded are raised directly, and time moves only when a test advances it. The manager's answer
 * is read from what the network was asked to load, show or hide, and from how often the callbacks
 * made by Count have run. Payment and close callbacks mostly come some frames after their event,
 * so tests check the count both before and after a wait.
 */
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "services/ads/ShowMrecGUI.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace API;
using enum AdKind;

namespace {

using Placements = std::vector<std::string>;

class AdManagerTest : public ServicesTest {
protected:
    // Frames of 0.05 seconds are finer than the margins of 0.2 and 0.5 seconds used below, so
    // waits can be measured closely enough.
    AdManagerTest() { frameSeconds = 0.05; }

    // Leaves the game and returns to it, then waits for an ad to appear. The wait also counts
    // towards the distance kept between ads.
    void ComeBack() {
        Application::Suspend();
        Step();
        Application::Resume();
        Advance(0.4);
    }

    Callback<> Count() {
        return {this, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(AdManagerTest, InterstitialsKeepTheirDistance) {
    struct Case {
        const char* after;
        std::function<void()> happen;
        double quietSeconds;
    };
    const Case cases[] = {
        {"a close", [&] { ads->On(Interstitial).Hidden.Raise({}); }, 60},
        {"a rewarded display", [&] { ads->On(Rewarded).Displayed.Raise({}); }, 60},
        {"a rewarded close", [&] { ads->On(Rewarded).Hidden.Raise({}); }, 60},
        {"an app-open request that showed nothing", [&] { manager->ShowAppOpen("app_unpause"); }, 20},
    };
    StartServices();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.after);
        // Puts the longest quiet time, 60 seconds, behind before the next case starts.
        Advance(61);
        ads->Fill(Interstitial);
        ads->shown.clear();
        calls = 0;
        test.happen();
        Advance(test.quietSeconds - 0.5);
        // Half a second too early, for example at 59.5 of 60 seconds, the request shows no ad, yet
        // its callback still runs a little later so that the caller can go on. The early request
        // must not start the wait anew: a second later, at 60.5, an ad may show.
        manager->ShowFull("early", Count());
        EXPECT_EQ(calls, 0);
        Advance(1);
        EXPECT_EQ(calls, 1);
        manager->ShowFull("in_time");
        EXPECT_EQ(ads->shown, Placements{"in_time"});
    }
}

TEST_F(AdManagerTest, TheCloseCallbackRunsOnceAfterACloseOrAFailure) {
    StartServices();
    for (const bool fails : {false, true}) {
        Advance(61);
        ads->Fill(Interstitial);
        calls = 0;
        manager->ShowFull("break", Count());
        Advance(1);
        fails ? ads->On(Interstitial).DisplayFailed.Raise({"1", "no video"}) : ads->On(Interstitial).Hidden.Raise({});
        // The callback must not run inside the network's event, only some time after it.
        EXPECT_EQ(calls, 0);
        Advance(1);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(TakeErrors(), Placements{"no video"});
    // One load at the start, one after the close and one after the failure.
    EXPECT_EQ(ads->loads[Interstitial], 3);
    // Two were requested, but the one that failed to display isn't counted.
    EXPECT_EQ(Prefs::GetInt("NumInterShowed"), 1);
}

TEST_F(AdManagerTest, InterstitialLoadsBackOffUntilOneSucceeds) {
    StartServices();
    const auto waitAfterFailure = [this] {
        const int before = ads->loads[Interstitial];
        const double start = Time::Now();
        ads->On(Interstitial).LoadFailed.Raise({});
        // The limit of 200 seconds is well above the longest wait expected, 64, so a load that
        // never comes fails here instead of looping on.
        EXPECT_TRUE(AdvanceUntil([&] { return ads->loads[Interstitial] > before; }, 200));
        return Time::Now() - start;
    };
    // The wait doubles with each failure and stops growing at 64 seconds. After a successful load
    // it begins again at 2.
    for (const double seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(waitAfterFailure(), seconds, 0.2);
    ads->Fill(Interstitial);
    EXPECT_NEAR(waitAfterFailure(), 2, 0.2);
}

TEST_F(AdManagerTest, OnlyAnEarnedRewardIsPaidAndOnlyOnce) {
    StartServices();
    for (int failure = 0; failure < 6; ++failure) ads->On(Rewarded).LoadFailed.Raise({});
    // The load at the start and three retries make 4, so the other three failures ask for nothing.
    // The next request by the player brings the fifth.
    EXPECT_EQ(ads->loads[Rewarded], 4);
    manager->ShowRewardedVideo("none_loaded", Count());
    EXPECT_EQ(ads->loads[Rewarded], 5);

    ads->Fill(Rewarded);
    manager->ShowRewardedVideo("left_early", Count());
    // Closed without a Rewarded event, so nothing may be paid, however long it takes.
    ads->On(Rewarded).Hidden.Raise({});
    Advance(1);
    EXPECT_EQ(calls, 0);

    ads->Fill(Rewarded);
    manager->ShowRewardedVideo("watched", Count());
    // The network may report one reward several times. Five reports must lead to a single payment.
    for (int report = 0; report < 5; ++report) ads->On(Rewarded).Rewarded.Raise({});
    EXPECT_EQ(calls, 0);
    Advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ads->shown, (Placements{"left_early", "watched"}));
    // Counts requests, not displays: the one that found no ad is included, which gives 3 although
    // only two ads were shown.
    EXPECT_EQ(Prefs::GetInt("NumRewardShowed"), 3);

    manager->IsCheating = true;
    manager->ShowRewardedVideo("cheated", Count());
    // When cheating, the payment comes at once and without an ad, so no time has to pass before
    // this check.
    EXPECT_EQ(calls, 2);
}

TEST_F(AdManagerTest, AskingForARewardRightAtTheStartSpoilsNoLaterOne) {
    CreateServices();
    ads->started();
    // Nothing is loaded yet, and this request has no callback. It must leave nothing pending that
    // would take the reward of the later one.
    manager->ShowRewardedVideo("too_soon", {});
    ads->Fill(Rewarded);
    Advance(3);
    manager->ShowRewardedVideo("later", Count());
    ads->On(Rewarded).Rewarded.Raise({});
    Advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdManagerTest, TheStartUpAdShowsOnlyWhenAllowedAndInTime) {
    struct Case {
        const char* pacing;
        double loadsAfter;
        bool shows;
        bool episodeIsOver;
    };
    // All share one save, in which the fourth notes that it has skipped.
    const Case cases[] = {
        {"{}", 10, true, false},
        {"{}", 11, false, true},
        {R"({"IsShowAOA": false})", 0, false, true},
        {R"({"SkipAOAInFirstTimeLogin": true})", 0, false, false},
        {R"({"SkipAOAInFirstTimeLogin": true})", 0, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Restart();
        // Stored by an earlier run, and still what the publisher sends.
        Prefs::SetString("Settings", test.pacing);
        // The doubled braces are literal ones for fmt, so a pacing of "{}" yields {"test_android":
        // {}}.
        folder.Write("remote-config.json", fmt::format(R"({{"test_android": {}}})", test.pacing));
        StartServices();
        Advance(test.loadsAfter);
        ads->Fill(AppOpen);
        Advance(15);
        // A second ad arriving late must change nothing: it neither makes up for a missed start
        // nor follows the one already shown.
        ads->Fill(AppOpen);
        EXPECT_EQ(ads->shown, test.shows ? Placements{"first_open"} : Placements{});
        // This doesn't tell whether an ad was seen: it is false in the first case, where one
        // shows, and true where time ran out or the ad is switched off.
        EXPECT_EQ(manager->IsAOAShowed(), test.episodeIsOver);
    }
}

TEST_F(AdManagerTest, ComingBackShowsAnAdUnlessAnotherWasTheReason) {
    StartServices();
    Advance(30);
    ads->Fill(AppOpen);
    ads->On(Interstitial).Clicked.Raise({});
    ads->On(Interstitial).Hidden.Raise({});

    struct Return {
        double after;
        std::size_t shownInAll;
        const char* why;
    };
    // A return refused because it is too soon leaves the other reason standing. So after 14
    // seconds the time is to blame, the next return uses up the click, and only the third shows an
    // ad. The same then repeats with the app-open ad itself as the reason.
    const Return returns[] = {
        {14, 0, "too soon after the interstitial"}, {2, 0, "the click is still to blame"},
        {0, 1, "nothing speaks against it"},        {18, 1, "too soon after the app-open ad"},
        {3, 1, "that ad is still to blame"},        {0, 2, "nothing speaks against it"},
    };
    for (const Return& next : returns) {
        Advance(next.after);
        ComeBack();
        EXPECT_EQ(ads->shown.size(), next.shownInAll) << next.why;
        // Keeps an ad ready for every return, so a missing one is never why nothing shows.
        ads->Fill(AppOpen);
    }
}

TEST_F(AdManagerTest, TheBannerMakesWayForAppOpenAdsAndGoesAfterFiveClicks) {
    StartServices();
    // A reference instead of a copy, so each check below reads the current state.
    const bool& visible = ads->visible["banner"];
    manager->ActiveBanner(true);
    ads->On(AppOpen).Displayed.Raise({});
    EXPECT_FALSE(visible);
    ads->On(AppOpen).Hidden.Raise({});
    for (int click = 0; click < 5; ++click) {
        // Checked before each click, so the banner must outlast four clicks and vanish with the
        // fifth. Asking for it again doesn't bring it back.
        EXPECT_TRUE(visible);
        ads->On(Banner).Clicked.Raise({});
    }
    EXPECT_FALSE(visible);
    manager->ActiveBanner(true);
    EXPECT_FALSE(visible);
}

TEST_F(AdManagerTest, RemoteClickLimitsOfZeroKeepTheBannerAndTheInterstitialsOff) {
    folder.Write("remote-config.json", R"({"test_android": {"MaxClickBanner": 0, "MaxClickFull": 0}})");
    StartServices();
    EXPECT_EQ(manager->RemoteSettings.MaxClickBanner, 0);
    // A limit of zero counts as already reached, not as unlimited, so interstitials aren't even
    // loaded.
    EXPECT_EQ(ads->loads[Interstitial], 0);
    manager->ActiveBanner(true);
    EXPECT_FALSE(ads->visible["banner"]);
}

class ShopScreen : public ShowMrecGUI {
    std::string_view Location() const override { return "shop"; }
};

TEST_F(AdManagerTest, TheRectangleFollowsItsScreenUnlessSwitchedOff) {
    StartServices();
    const Ref<ShopScreen> screen = Add<ShopScreen>();
    for (const bool allowed : {true, false}) {
        manager->RemoteSettings.IsShowMREC = allowed;
        screen->Open();
        EXPECT_EQ(ads->visible["mrec"], allowed);
        // Takes the placement out, so the second pass can't succeed on the value left by the
        // first. The view is reported even when the rectangle is switched off.
        EXPECT_EQ(std::exchange(ads->viewPlacement, ""), "shop");
        screen->Close();
        EXPECT_FALSE(ads->visible["mrec"]);
    }
}

}  // namespace
