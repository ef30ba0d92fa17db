/*
 * Checks how remote values reach bound members and the ad pacing record, and what stays stored for
 * the next run. A test prepares a loopback server or writes `remote-config.json`, then `Launch`
 * starts a new engine on the same data folder and `AwaitFetch` steps until the fetch is over.
 * Checks between the two see stored copies or shipped values, and checks after `AwaitFetch` see
 * what the fetch made of them. The folder lasts for the whole test, so a launch also meets what
 * earlier ones saved.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/remoteconfig/ApiRemoteData.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace API;

namespace {

// Ties each key to a member by pointer. The initial values are the shipped ones, which the tests
// expect back after a refusal. Only `wait` and `count` carry a range, so `level` may go negative.
struct Tuning : Component, IRemoteTarget {
    std::vector<RemoteValueAttribute> RemoteValues() override {
        return {{"level", &level},
                {"speed", &speed},
                {"greeting", &greeting},
                {"use_rate", &useRate},
                {"wait", &wait, RemoteRange::Positive},
                {"count", &count, RemoteRange::NotNegative}};
    }

    int level = 2;
    float speed = 1.5f;
    std::string greeting = "hi";
    bool useRate = false;
    float wait = 3;
    int count = 4;
};

struct UnavailableService : backends::RemoteConfigClient {
    using RemoteConfigClient::RemoteConfigClient;

    // The refusal comes through `Later` and not within the call, so its test advances the engine
    // before it checks.
    void CheckDependencies(Callback<bool> done) override {
        Later([done] { done(false); });
    }
};

class RemoteConfigTest : public ServicesTest {
protected:
    // With an empty address the values come from the file in the data folder. `Tuning` is bound
    // after the services exist, so a binding that they make for the same key comes first.
    void Launch(const std::string& url) {
        Restart();
        Settings::Set("remoteConfigUrl", url);
        CreateServices();
        tuning = Add<Tuning>();
        RemoteConfigManager::Ins()->Bind(tuning);
    }

    // The flag also rises after a fetch that failed, which the tests with bad answers rely on.
    void AwaitFetch() {
        EXPECT_TRUE(AwaitNetwork([this] { Step(); }, RemoteConfigManager::HasArrived));
    }

    LoopbackServer server;
    Ref<Tuning> tuning;
};

TEST_F(RemoteConfigTest, OneFetchSetsTheMembersAndTheNextRunStartsFromIt) {
    // Here `test_android` is a string with JSON of its own inside, and a carriage return after its
    // brace. The pacing tests below give it as a plain object.
    server.Answer(200, R"({"level": 7, "greeting": "yo", "test_android": "{\r\"MaxTimeLoadAOAInStart\": 5}"})");
    Launch(server.Url());
    int completions = 0;
    // The members are set before the event is raised, and the flag rises only after it, so
    // `AwaitFetch` cannot end before the listeners have run.
    RemoteConfigManager::OnFetchComplete.Add(this, [&] {
        ++completions;
        EXPECT_EQ(tuning->level, 7);
        EXPECT_FALSE(RemoteConfigManager::HasArrived());
    });
    EXPECT_EQ(tuning->level, 2);
    AwaitFetch();
    // Ten more frames give a second completion or request the time to show up.
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(tuning->speed, 1.5f);
    // `Tuning` ships false, but it is bound second, so the true of the earlier binding is written
    // into its member.
    EXPECT_TRUE(tuning->useRate) << "the first binder's default wins";
    EXPECT_EQ(manager->RemoteSettings.MaxTimeLoadAOAInStart, 5);
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 60);

    server.Stop();
    Launch(server.Url());
    // The first pass sees the stored copies before the fetch is over, the second what is left once
    // the stopped server has failed it.
    for (const bool fetched : {false, true}) {
        if (fetched) AwaitFetch();
        EXPECT_EQ(tuning->level, 7);
        EXPECT_EQ(tuning->greeting, "yo");
        EXPECT_EQ(manager->RemoteSettings.MaxTimeLoadAOAInStart, 5);
    }
}

TEST_F(RemoteConfigTest, ValuesThatDoNotConvertChangeNothingElse) {
    // "abc" is no int, 1e300 is too large for a float and 3 is no bool. "OFF" does convert, and
    // has to take effect beside the three that fail.
    folder.Write("remote-config.json",
                 R"({"level": "abc", "speed": 1e300, "use_rate": "OFF", "test_android": "{\"IsShowAOA\": 3}"})");
    Launch("");
    AwaitFetch();
    EXPECT_EQ(tuning->level, 2);
    EXPECT_EQ(tuning->speed, 1.5f);
    EXPECT_FALSE(ApiRemoteData::Ins()->UseRate);
    for (const char* key : {"level_remote_string", "level_remote_int", "level_remote_float", "level_remote_bool",
                            "speed_remote_string", "Settings"}) {
        EXPECT_FALSE(Prefs::Has(key)) << key;
    }
}

TEST_F(RemoteConfigTest, AValueOutsideItsMembersRangeIsRefusedAndNotStored) {
    struct Case {
        const char* key;
        const char* value;
    };
    // An int ends at 2147483647 and a float near 3.4e38. 4294967298 is 2^32 + 2, so cut to 32 bits
    // it would be 2, the shipped level: only the check of the stored keys can tell that from a
    // refusal.
    const Case cases[] = {{"level", "3000000000"}, {"level", "4294967298"}, {"level", "-3000000000"},
                          {"speed", "\"nan\""},    {"speed", "\"inf\""},    {"speed", "1e39"},
                          {"wait", "0"},           {"wait", "-100"},        {"count", "-1"}};
    for (const Case& test : cases) {
        // The value goes in as it stands, so its own quotes decide the JSON type: the fourth row
        // gives {"speed": "nan"}, the sixth a bare number.
        folder.Write("remote-config.json", fmt::format(R"({{"{}": {}}})", test.key, test.value));
        Launch("");
        AwaitFetch();
        EXPECT_EQ(tuning->level, 2) << test.key << " " << test.value;
        EXPECT_EQ(tuning->speed, 1.5f) << test.key << " " << test.value;
        EXPECT_EQ(tuning->wait, 3) << test.key << " " << test.value;
        EXPECT_EQ(tuning->count, 4) << test.key << " " << test.value;
        for (const char* suffix : {"_remote_string", "_remote_int", "_remote_float", "_remote_bool"}) {
            EXPECT_FALSE(Prefs::Has(std::string(test.key) + suffix)) << test.key << " " << test.value << suffix;
        }
    }

    // Values just inside the ranges: 0 is refused for `wait` but fine for `count`, and `level` has
    // no range to break.
    folder.Write("remote-config.json", R"({"wait": 0.5, "count": 0, "level": -7})");
    Launch("");
    AwaitFetch();
    EXPECT_EQ(tuning->wait, 0.5f);
    EXPECT_EQ(tuning->count, 0);
    EXPECT_EQ(tuning->level, -7);
}

TEST_F(RemoteConfigTest, APacingFieldOutsideItsRangeKeepsTheValueInForce) {
    folder.Write("remote-config.json",
                 R"({"test_android": {"TimeBetweenShowFull": -100, "MaxTimeLoadAOAInStart": -4, "MaxClickFull": -1,
                     "TimeBetweenRefocusShow": 0, "TimeDelayInterAfterAOA": -1, "MaxClickBanner": 3}})");
    Launch("");
    AwaitFetch();
    // Refusal works field by field here: the negative ones keep 60, 13, 5 and 20, while 0 and 3
    // from the same record are taken.
    const AdsRemoteSetting& settings = manager->RemoteSettings;
    EXPECT_EQ(settings.TimeBetweenShowFull, 60);
    EXPECT_EQ(settings.MaxTimeLoadAOAInStart, 13);
    EXPECT_EQ(settings.MaxClickFull, 5);
    EXPECT_EQ(settings.TimeDelayInterAfterAOA, 20);
    EXPECT_EQ(settings.TimeBetweenRefocusShow, 0);
    EXPECT_EQ(settings.MaxClickBanner, 3);
    EXPECT_EQ(
        NQExtension::PlayerPrefsExtension::GetValue<AdsRemoteSetting>(AdsRemoteSetting::StoredKey).TimeBetweenShowFull,
        60);

    // Goes straight into the store, past the checks of a fetch. No fetch is awaited afterwards, so
    // the launch itself has to turn down the -100.
    Prefs::SetString(AdsRemoteSetting::StoredKey, R"({"TimeBetweenShowFull": -100})");
    folder.Write("remote-config.json", "{}");
    Launch("");
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 60) << "a stored copy is held to the same ranges";
}

TEST_F(RemoteConfigTest, APacingRecordRefusedWholeIsNamedInAWarningWithItsFieldAndValue) {
    struct Case {
        const char* field;
        const char* value;
    };
    // Each value as the warning shows it.
    const Case cases[] = {{"MaxClickBanner", "3000000000"}, {"MaxTimeLoadAOAInStart", "1e+39"},
                          {"TimeBetweenShowFull", "60.7"},  {"IsShowBanner", "\"no\""},
                          {"IsShowAOA", R"({"on":true})"},  {"TimeDelayInterAfterAOA", "[20]"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.field << " " << test.value);
        // The 120 is valid, so finding 60 afterwards shows that one unusable field drops the whole
        // record. In the `TimeBetweenShowFull` row the key occurs twice, and the warning has to
        // show the later value, 60.7.
        folder.Write(
            "remote-config.json",
            fmt::format(R"({{"test_android": {{"TimeBetweenShowFull": 120, "{}": {}}}}})", test.field, test.value));
        Launch("");
        // Drops what the launch logged, because the match below allows exactly one warning.
        TakeWarnings();
        AwaitFetch();
        EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 60);
        EXPECT_FALSE(Prefs::Has(AdsRemoteSetting::StoredKey));
        const std::vector<std::string> warnings = TakeWarnings();
        EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr("test_android"),
                                                                  testing::HasSubstr(test.field),
                                                                  testing::HasSubstr(test.value))));
    }
}

TEST_F(RemoteConfigTest, AKeyThatTheRemoteValuesNoLongerHoldReturnsToTheShippedValue) {
    folder.Write("remote-config.json", R"({"level": 7, "greeting": "yo"})");
    Launch("");
    AwaitFetch();
    EXPECT_EQ(tuning->level, 7);
    EXPECT_TRUE(Prefs::Has("level_remote_int"));

    // A good answer without `level` withdraws it: the member goes back to 2 and the stored copies
    // go too.
    folder.Write("remote-config.json", R"({"greeting": "yo"})");
    Launch("");
    EXPECT_EQ(tuning->level, 7) << "the stored copy, until the answer";
    AwaitFetch();
    EXPECT_EQ(tuning->level, 2);
    EXPECT_EQ(tuning->greeting, "yo");
    for (const char* key : {"level_remote_string", "level_remote_int", "level_remote_float", "level_remote_bool"}) {
        EXPECT_FALSE(Prefs::Has(key)) << key;
    }

    // An unreadable answer withdraws nothing. `level` starts at 2 because its copy is already
    // gone, while `greeting` keeps its stored "yo".
    folder.Write("remote-config.json", "not JSON");
    Launch("");
    EXPECT_EQ(tuning->level, 2);
    AwaitFetch();
    EXPECT_EQ(tuning->level, 2) << "a failed fetch keeps what the last good one said";
    EXPECT_EQ(tuning->greeting, "yo");
}

TEST_F(RemoteConfigTest, APacingRecordThatThePublisherTakesBackGivesWayToTheShippedOne) {
    folder.Write("remote-config.json", R"({"test_android": {"TimeBetweenShowFull": 120}})");
    Launch("");
    AwaitFetch();
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 120);

    folder.Write("remote-config.json", "not JSON");
    Launch("");
    AwaitFetch();
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 120) << "a failed fetch keeps what the last good one said";

    // This answer is readable and lacks `test_android`, so it takes the record back, which the
    // unreadable one before it could not.
    folder.Write("remote-config.json", R"({"level": 3})");
    Launch("");
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 120) << "the stored copy, until the answer";
    AwaitFetch();
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 60);
    EXPECT_FALSE(Prefs::Has(AdsRemoteSetting::StoredKey));
    EXPECT_FALSE(Prefs::Has("test_android_remote_string"));

    // No fetch is awaited, so 60 shows that the removal of the stored record outlived the restart.
    Launch("");
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 60);
}

TEST_F(RemoteConfigTest, AServiceThatCannotRunLeavesTheStoredCopiesAndHoldsAllEvents) {
    folder.Write("remote-config.json", R"({"level": 7})");
    // Three numbers tell the sources apart: 4 is stored, 7 is in the file and 2 is shipped. Ending
    // on 4 means that the file was not applied and the stored copy was not dropped.
    Prefs::SetInt("level_remote_int", 4);
    CreateServices<UnavailableService>();
    tuning = Add<Tuning>();
    RemoteConfigManager::Ins()->Bind(tuning);
    FirebaseLogger::Ins()->LogEvent("held");
    Advance(1);

    // Taking the errors also keeps the fixture from failing the test over them.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("failed to initialise")));
    EXPECT_FALSE(RemoteConfigManager::HasArrived());
    EXPECT_EQ(tuning->level, 4);
    EXPECT_EQ(folder.Read("analytics.jsonl"), "");
}

TEST_F(RemoteConfigTest, ALocalFileTooLargeToBeRemoteValuesIsRefusedWithAWarning) {
    folder.Write("remote-config.json", R"({"level": 7})");
    // Stretches the file to 64 GiB; the added part reads as zeros. The wide type is needed because
    // 64 << 30 does not fit an int.
    std::filesystem::resize_file(folder.Path() + "/remote-config.json", std::uintmax_t{64} << 30);
    Launch("");
    AwaitFetch();
    EXPECT_EQ(tuning->level, 2);
    EXPECT_TRUE(WasLogged("remote-config.json is ignored: it holds more than"));
}

TEST_F(RemoteConfigTest, ABadAnswerCompletesOnTheValuesOfTheLastGoodOne) {
    server.Answer(200, R"({"only_remote": 7})");
    Launch(server.Url());
    AwaitFetch();

    struct Case {
        const char* path;
        int status = 200;
        const char* body = "";
    };
    // The 500 carries a well-formed 9, so using its body despite the status would show. Rows with
    // only a path answer 200 with an empty body.
    const Case cases[] = {
        {"/", 500, R"({"only_remote": 9})"}, {"/", 200, "<html>"}, {"/", 200, "[1]"}, {"/cut"}, {"/huge"}, {"/slow"}};
    // `CreateServices` hands `limits` to the service, so the short timeout applies from the next
    // `Launch` on and not to the good one above.
    limits.timeoutSeconds = 0.2;
    for (const Case& test : cases) {
        server.Answer(test.status, test.body);
        Launch(server.Url(test.path));
        AwaitFetch();
        EXPECT_EQ(RemoteConfigHelper::GetInt("only_remote"), 7) << test.path << test.body;
    }
}

}  // namespace
