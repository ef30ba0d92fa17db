/*
 * Fetches from a loopback server, stepping the engine until the request is done, and checks the
 * result and body that come back.
 */
#include "engine/platform/Http.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;

namespace {

class HttpTest : public EngineTest {
protected:
    HttpResponse Fetch(const std::string& url, const HttpOptions& limits = {}) {
        int calls = 0;
        // The callback holds calls by reference, so the request has to finish before Fetch
        // returns; by then the callback must have run exactly once.
        const HttpRequest request = Http::Get(url, {this, [&calls] { ++calls; }}, limits);
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(AwaitNetwork([this] { Step(); }, [&] { return request.IsDone(); }));
        EXPECT_EQ(calls, 1);
        return request.Response();
    }

    LoopbackServer server;
};

TEST_F(HttpTest, FetchesThroughARedirect) {
    server.Answer(200, "hello");
    const HttpResponse response = Fetch(server.Url("/moved"));
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.body, "hello");
}

TEST_F(HttpTest, TellsFailuresApartAndGivesNoBodyForThem) {
    server.Answer(503, "later");
    // The file exists, so a missing file cannot be what makes its address fail.
    folder.Write("secret", "text");
    const std::pair<std::string, HttpResult> cases[] = {
        {server.Url(), HttpResult::ProtocolError},
        {server.Url("/cut"), HttpResult::DataError},
        {server.Url("/huge"), HttpResult::DataError},
        {"file://" + folder.Path() + "/secret", HttpResult::DataError},
    };
    for (const auto& [url, result] : cases) {
        const HttpResponse response = Fetch(url);
        EXPECT_EQ(response.result, result) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_NE(Fetch(server.Url("/slow"), {.timeoutSeconds = 0.1}).result, HttpResult::Success);
    // This comes last, since the cases above need the server to answer.
    server.Stop();
    EXPECT_EQ(Fetch(server.Url()).result, HttpResult::ConnectionError);
}

}  // namespace
