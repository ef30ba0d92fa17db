/*
 * Answers HTTP requests on a background thread while the test's own thread steps its frames. The
 * constructor registers the handlers, binds a port and returns only once the server runs. The "/"
 * handler reads the reply that Answer stores, both under one mutex, while the other paths have
 * fixed replies. Stop ends the listening and joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    int status = 200;
    std::string body;
    std::atomic<int> requests = 0;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // Keeps clients that heed this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = state->server;
    server.set_keep_alive_max_count(1);
    server.Get("/", [this](const Request&, Response& response) {
        const std::lock_guard lock(state->mutex);
        ++state->requests;
        response.status = state->status;
        response.set_content(state->body, "application/json");
    });
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/"); });
    server.Get("/huge", [](const Request&, Response& response) {
        response.set_content(R"({"filler": ")" + std::string(2 << 20, 'x') + "\"}", "application/json");
    });
    server.Get("/cut", [](const Request&, Response& response) {
        // Promises 100 bytes, writes 2 and then returns false, so the body ends 98 bytes short.
        response.set_content_provider(
            100, "application/json",
            [](std::size_t sent, std::size_t, httplib::DataSink& sink) { return sent == 0 && sink.write("{}", 2); });
    });
    server.Get("/slow", [](const Request&, Response& response) {
        response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(10ms);
            return sink.write(" ", 1);
        });
    });

    state->port = server.bind_to_any_port("127.0.0.1");
    // The captured reference outlives the thread, which the destructor joins before the state
    // goes.
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Answer(int status, std::string body) {
    const std::lock_guard lock(state->mutex);
    state->status = status;
    state->body = std::move(body);
}

int LoopbackServer::RequestCount() const { return state->requests; }

void LoopbackServer::Stop() {
    // The destructor's call does nothing if a test has already stopped the server.
    if (!state->thread.joinable()) return;
    state->server.stop();
    state->thread.join();
}

bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& condition) {
    // Each pass sleeps at least 1 ms, so 20000 of them give the network at least 20 seconds. If
    // the condition already holds, no frame is run.
    for (int frame = 0; frame < 20000 && !condition(); ++frame) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}
