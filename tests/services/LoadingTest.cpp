/*
 * Times the loading screen and the offline popup on a simulated clock. The first test starts a new
 * engine for each row of a table, hides the ad and readies the game at the row's times, and
 * records when the screen closes. The second lets a loopback server answer and then stop, and
 * expects the popup to follow.
 */
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Drawing.h"
#include "foundation/gui/GUIControllerKVT.h"
#include "services/loading/LoadingGUI.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace API;
using NQExtension::GUIControllerKVT;

namespace {

using LoadingTest = ServicesTest;

TEST_F(LoadingTest, ClosesOnceWhenTheBarIsFullAndTheGameIsReady) {
    struct Case {
        double adClosesAt;
        double gameReadyAt;
        double closesAt;
    };
    // In these rows the close comes one second after the ad hides (5 gives 6, 13.5 gives 14.5), or
    // at 14 if the ad would stay up until 99. A game that is ready later holds it back: 2 would
    // give 3, but readiness at 9 gives 9.
    const Case cases[] = {{99, 0, 14}, {5, 0, 6}, {13.5, 0, 14.5}, {2, 9, 9}, {15, 17, 17}};
    for (const Case& test : cases) {
        // The index of the row, which works only because `test` is a reference into the array.
        SCOPED_TRACE(&test - cases);
        Restart();
        CreateServices();
        ads->started();
        ads->Fill(AdKind::AppOpen);
        tween::DelayedCall(this, static_cast<float>(test.adClosesAt),
                           [this] { ads->On(AdKind::AppOpen).Hidden.Raise({}); });

        std::vector<double> closes;
        LoadingGUI& screen =
            GUIControllerKVT::Ins()->Open<LoadingGUI>()->SetWait([&] { return Time::RealNow() >= test.gameReadyAt; });
        EXPECT_TRUE(Use<Drawing>().IsWorldCovered());
        screen.OnClose({this, [&] {
                            closes.push_back(Time::RealNow());
                            EXPECT_FALSE(Use<Drawing>().IsWorldCovered()) << "the world shows as the screen fades";
                        }});
        ASSERT_TRUE(AdvanceUntil([this] { return ads->visible["banner"]; }, 20));
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_NEAR(closes[0], test.closesAt, 0.1);
        // `AdvanceUntil` stops on the frame that showed the banner, so equal times mean the same
        // frame.
        EXPECT_EQ(closes[0], Time::RealNow()) << "the banner comes with the close";
    }
}

TEST_F(LoadingTest, TheOfflinePopupShowsOnlyWhileNoServerAnswers) {
    LoopbackServer server;
    server.Answer(500, "");
    Settings::Set("connectivityProbeUrl", server.Url());
    CreateServices();
    const Ref<SceneObject> popup = Scenes::FindObject("Test/NoInternet/Popup");
    const auto step = [this] { Step(); };

    ASSERT_TRUE(AwaitNetwork(step, [&] { return server.RequestCount() > 0; }));
    EXPECT_GE(Time::Now(), 5.5);
    // Shown by hand, so that its hiding below proves that even a 500 counts as an answer.
    popup->SetActive(true);
    EXPECT_TRUE(AwaitNetwork(step, [&] { return !popup->IsActive(); }));
    server.Stop();
    EXPECT_TRUE(AwaitNetwork(step, [&] { return popup->IsActive(); }));

    Restart();
    CreateServices();
    Advance(10);
    EXPECT_FALSE(Scenes::FindObject("Test/NoInternet/Popup")->IsActive());
}

}  // namespace
