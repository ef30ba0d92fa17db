#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/remoteconfig/ApiRemoteData.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace API;

namespace {

struct Tuning : Component, IRemoteTarget {
    std::vector<RemoteValueAttribute> RemoteValues() override {
        return {{"level", &level}, {"speed", &speed}, {"greeting", &greeting}, {"use_rate", &useRate}};
    }

    int level = 2;
    float speed = 1.5f;
    std::string greeting = "hi";
    bool useRate = false;
};

struct UnavailableService : backends::RemoteConfigClient {
    using RemoteConfigClient::RemoteConfigClient;

    void CheckDependencies(Callback<bool> done) override {
        Later([done] { done(false); });
    }
};

class RemoteConfigTest : public ServicesTest {
protected:
    void Launch(const std::string& url) {
        Restart();
        Settings::Set("remoteConfigUrl", url);
        CreateServices();
        tuning = Add<Tuning>();
        RemoteConfigManager::Ins()->Bind(tuning);
    }

    void AwaitFetch() {
        EXPECT_TRUE(AwaitNetwork([this] { Step(); }, RemoteConfigManager::HasArrived));
    }

    LoopbackServer server;
    Ref<Tuning> tuning;
};

TEST_F(RemoteConfigTest, OneFetchSetsTheMembersAndTheNextRunStartsFromIt) {
    server.Answer(200, R"({"level": 7, "greeting": "yo", "test_android": "{\r\"MaxTimeLoadAOAInStart\": 5}"})");
    Launch(server.Url());
    int completions = 0;
    RemoteConfigManager::OnFetchComplete.Add(this, [&] {
        ++completions;
        EXPECT_EQ(tuning->level, 7);
        EXPECT_FALSE(RemoteConfigManager::HasArrived());
    });
    EXPECT_EQ(tuning->level, 2);
    AwaitFetch();
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(tuning->speed, 1.5f);
    EXPECT_TRUE(tuning->useRate) << "the first binder's default wins";
    EXPECT_EQ(manager->RemoteSettings.MaxTimeLoadAOAInStart, 5);
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 60);

    server.Stop();
    Launch(server.Url());
    for (const bool fetched : {false, true}) {
        if (fetched) AwaitFetch();
        EXPECT_EQ(tuning->level, 7);
        EXPECT_EQ(tuning->greeting, "yo");
        EXPECT_EQ(manager->RemoteSettings.MaxTimeLoadAOAInStart, 5);
    }
}

TEST_F(RemoteConfigTest, ValuesThatDoNotConvertChangeNothingElse) {
    folder.Write("remote-config.json",
                 R"({"level": "abc", "speed": 1e300, "use_rate": "OFF", "test_android": "{\"IsShowAOA\": 3}"})");
    Launch("");
    AwaitFetch();
    EXPECT_EQ(tuning->level, 2);
    EXPECT_EQ(tuning->speed, 1.5f);
    EXPECT_FALSE(ApiRemoteData::Ins()->UseRate);
    EXPECT_EQ(Prefs::GetString("level_remote_string"), "abc");
    for (const char* key : {"level_remote_int", "level_remote_float", "level_remote_bool", "Settings"}) {
        EXPECT_FALSE(Prefs::Has(key)) << key;
    }
}

TEST_F(RemoteConfigTest, AServiceThatCannotRunLeavesTheStoredCopiesAndHoldsAllEvents) {
    folder.Write("remote-config.json", R"({"level": 7})");
    Prefs::SetInt("level_remote_int", 4);
    CreateServices<UnavailableService>();
    tuning = Add<Tuning>();
    RemoteConfigManager::Ins()->Bind(tuning);
    FirebaseLogger::Ins()->LogEvent("held");
    Advance(1);

    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("failed to initialise")));
    EXPECT_FALSE(RemoteConfigManager::HasArrived());
    EXPECT_EQ(tuning->level, 4);
    EXPECT_EQ(folder.Read("analytics.jsonl"), "");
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
    const Case cases[] = {
        {"/", 500, R"({"only_remote": 9})"}, {"/", 200, "<html>"}, {"/", 200, "[1]"}, {"/cut"}, {"/huge"}, {"/slow"}};
    limits.timeoutSeconds = 0.2;
    for (const Case& test : cases) {
        server.Answer(test.status, test.body);
        Launch(server.Url(test.path));
        AwaitFetch();
        EXPECT_EQ(RemoteConfigHelper::GetInt("only_remote"), 7) << test.path << test.body;
    }
}

}  // namespace
