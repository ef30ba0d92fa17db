/*
 * Compares the events that the services write to log files with the exact lines expected.
 * TakeEvents turns a log into short strings and empties it, so each check covers only what
 * happened since the last one. Most tests therefore call it once after the start to drop the
 * events of starting up.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Settings.h"
#include "services/analytics/FirebaseLogger.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace API;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    /// Each new line of a log as its name and parameters.
    std::vector<std::string> TakeEvents(const std::string& file = "analytics.jsonl") {
        std::vector<std::string> events;
        std::istringstream lines(folder.Read(file));
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            // Joins the name and the parameters into one string, such as login{}, so the order of
            // the parameters is compared too.
            events.push_back(event.At("name").AsString() + event.At("params").Dump());
        }
        folder.Write(file, "");
        return events;
    }
};

TEST_F(AnalyticsTest, EventsWaitForTheConfigurationAndGetCleanNames) {
    CreateServices();
    // The name is put in lower case and each run of other characters becomes one underscore, so
    // the colon and two spaces give a single one and the final exclamation mark leaves one at the
    // end.
    FirebaseLogger::Ins()->LogEvent("Level:  2__Up!", {{"id", "a"}, {"value", 0.5}});
    Step();
    // The event is held back, not dropped: it appears below, after session_start and login,
    // although it was logged before either was written.
    EXPECT_THAT(TakeEvents(), ElementsAre());
    Step(10);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("session_start"), "login{}", R"(level_2_up_{"id":"a","value":0.5})",
                                          R"(player_login{"day_login":"0","session_count":"0","session_in_day":"0"})"));
}

TEST_F(AnalyticsTest, MinutesThatPassedAtOnceAreReportedOneAFrame) {
    StartServices();
    TakeEvents();
    // Six minutes pass between two frames, so the reports for minutes 3 and 5 fall due together.
    // The first frame may send only one, and the other must follow without being lost.
    clock->Sleep(6 * 60);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(engagement_each_session{"minute":"3"})"));
    Step(10);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(engagement_each_session{"minute":"5"})"));
}

TEST_F(AnalyticsTest, AdsAreReportedAndNoSecretIs) {
    Settings::Set("attributionToken", "s3cret");
    Settings::Set("adAccountKey", "s3cret");
    StartServices();
    TakeEvents();
    manager->ShowRewardedVideo("gift", {});
    // The extra event is expected right after the second of the four displays, and only once.
    for (int display = 0; display < 4; ++display) ads->On(AdKind::Interstitial).Displayed.Raise({.Placement = "p"});
    ads->On(AdKind::Mrec).RevenuePaid.Raise({"net", "unit", "MREC", 0.25, "skin"});
    Step(2);

    const std::string success = R"(show_interstitial_ads_success{"placement":"p"})";
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(R"(show_rewarded_ads{"has_ads":"False","placement":"gift"})", success, success,
                    "impdau_inter_passed{}", success, success,
                    R"(ad_impression{"ad_platform":"scripted","ad_source":"net","ad_unit_name":"unit",)"
                    R"("currency":"USD","value":0.25,"placement":"skin","country_code":"NZ","ad_format":"MREC"})"));
    EXPECT_THAT(TakeEvents("attribution.jsonl"),
                ElementsAre(R"(start{"environment":"Production"})",
                            R"(ad_revenue{"source":"scripted","revenue":0.25,"currency":"USD","network":"net",)"
                            R"("unit":"unit","placement":"skin"})"));
    // Covers the game's own log as well, since a setting could leak there without appearing in
    // either event file.
    EXPECT_FALSE(WasLogged("s3cret"));
}

TEST_F(AnalyticsTest, AFullLogIsRotatedAndAnUnwritableOneCostsOneWarning) {
    // Fills the log to its limit, so the next event must move it aside whole and start a new file
    // holding only that event.
    folder.Write("full.jsonl", std::string(5'000'000, '\n'));
    backends::EventFile("full.jsonl").Append("next", {});
    EXPECT_THAT(TakeEvents("full.jsonl"), ElementsAre("next{}"));
    EXPECT_EQ(folder.Read("full.jsonl.1").size(), 5'000'000u);

    // A pipe nobody reads would hold the game up at its first event.
    std::filesystem::create_directory(folder.Path() + "/blocked.jsonl");
    ASSERT_EQ(mkfifo((folder.Path() + "/piped.jsonl").c_str(), 0600), 0);
    for (const char* name : {"blocked.jsonl", "piped.jsonl"}) {
        std::vector<LogLevel> levels;
        Log::SetSink([&levels](LogLevel level, std::string_view) { levels.push_back(level); });
        backends::EventFile blocked(name);
        // Three events are lost but only the first may warn, or a log that can't be written would
        // flood the game's own. Each name gets its own EventFile and so its own warning.
        for (int event = 0; event < 3; ++event) blocked.Append("lost", {});
        // The sink refers to the local list of levels, so it must be taken out before that list
        // goes out of scope.
        Log::SetSink({});
        EXPECT_THAT(levels, ElementsAre(LogLevel::Warning)) << name;
    }
}

}  // namespace
