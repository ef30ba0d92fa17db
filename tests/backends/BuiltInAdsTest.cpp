/*
 * Drives the built-in ad backends through the real services template, tapping their on-screen
 * buttons and moving time on by hand. Completion callbacks add to a shared counter, so a test can
 * tell a reward or a closing that came once from one that never came or came twice. Suspension and
 * game time are checked as well, since ads pause the game.
 */
#include "backends/Backends.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "foundation/gui/GUIControllerKVT.h"
#include "services/ads/AdManager.h"
#include "services/loading/LoadingGUI.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace API;

namespace {

class BuiltInAdsTest : public EngineTest {
protected:
    BuiltInAdsTest() {
        backends::ProvideBuiltIn();
        Make(R"({"from": "Templates/Services"})");
    }

    /// False if it is hidden or covered.
    bool Tap(std::string_view path) {
        // The path must name an existing object, because the result of the search is dereferenced
        // at once. No tap is sent if no point of the object can be reached.
        const std::optional<Vec2> point = HitTest::ReachablePoint(*Scenes::FindObject(path));
        if (point) InputFeed::Tap(*point);
        Step(6);
        return point.has_value();
    }

    Callback<> Count() {
        return {this, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(BuiltInAdsTest, LoadingEndsWithinThreeSeconds) {
    NQExtension::GUIControllerKVT::Ins()->Open<LoadingGUI>()->OnClose(Count());
    Advance(1);
    EXPECT_TRUE(Application::IsSuspended());
    Advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Tap("BannerAd/Frame/Body"));
}

TEST_F(BuiltInAdsTest, TheBannerKeepsToTheSafeArea) {
    Advance(3);
    AdManager::Ins()->ActiveBanner(true);
    const auto banner = Scenes::FindObject("BannerAd/Frame")->GetComponent<RectTransform>();
    EXPECT_LT(glm::distance(banner->ScreenPosition(), {640, 0}), 0.01f);

    Screen::SetSafeArea({{100, 30}, {1180, 690}});
    Step();
    // The safe area is given as a corner and a size, so its middle is 100 + 1180 / 2 = 690 and its
    // lower edge is at 30.
    EXPECT_LT(glm::distance(banner->ScreenPosition(), {690, 30}), 0.01f);
}

TEST_F(BuiltInAdsTest, ARewardIsEarnedByWatchingToTheEndAndNotByLeavingEarly) {
    Advance(5);
    AdManager::Ins()->ShowRewardedVideo("gift", Count());
    Advance(4.5);
    EXPECT_FALSE(Tap("RewardedAd/Card/Done/Claim"));
    EXPECT_TRUE(Tap("RewardedAd/Card/Running/Leave"));
    // The wait goes past the moment at which the reward would have been earned, to show that
    // leaving early does not pay out late.
    Advance(2);
    EXPECT_EQ(calls, 0);

    AdManager::Ins()->ShowRewardedVideo("gift", Count());
    Step(2);
    const double gameTime = Time::Now();
    EXPECT_TRUE(Tap("RewardedAd/Card/Body"));
    Advance(5);
    // The ad runs on while game time stands still, hence the exact comparison.
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_TRUE(Tap("RewardedAd/Card/Done/Claim"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Application::IsSuspended());
}

TEST_F(BuiltInAdsTest, AnInterstitialClosesAfterTwoSecondsAndNoOtherAdCutsIn) {
    Advance(65);
    AdManager::Ins()->ShowFull("break", Count());
    AdManager::Ins()->ShowRewardedVideo("gift", Count());
    // The failed tap takes a few steps too, so this wait stays well short of two seconds; the next
    // one brings the total to at least 2.1.
    Advance(1.7);
    EXPECT_FALSE(Tap("InterstitialAd/Card/Done/Continue"));
    Advance(0.4);
    EXPECT_TRUE(Tap("InterstitialAd/Card/Done/Continue"));
    // One call for two requests shows that the rewarded ad, asked for second, did not complete.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Application::IsSuspended());
}

}  // namespace
