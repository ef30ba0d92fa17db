#pragma once

#include <functional>
#include <memory>
#include <string>

/// A real HTTP server on a free port of this machine. Besides "/", which gives what `Answer` set, it serves
/// "/moved" (to "/"), "/cut" (which breaks off), "/slow" (which never ends) and "/huge" (2 MB of JSON).
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path = "/") const;
    void Answer(int status, std::string body);
    /// Of "/".
    int RequestCount() const;
    /// From now on, connections are refused.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Runs frames until the condition holds, letting the wall clock move for the network. False if it never does.
[[nodiscard]] bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& condition);
