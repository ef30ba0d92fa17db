/*
 * Runs an engine frame by frame on a simulated clock and collects its log. `Restart` replaces the
 * engine but keeps the clock, the options and the collected lines, so a test can span several
 * runs. The stepping methods all go through `Step`, which moves the clock and then the engine.
 * Errors that no test has taken become failures in the destructor.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"

using namespace engine;

// `mkdtemp` replaces the six X in place, so `path` then holds the real name.
TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "zorblet-test-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    // With an error code a failed removal is passed over, where a throw from a destructor would
    // end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view bytes) const {
    // The stream is a temporary, so the file is closed, and its bytes written out, by the end of
    // this statement.
    std::ofstream(std::filesystem::path(path) / file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(std::string_view file) const {
    return ReadWholeFile(std::filesystem::path(path) / file).value_or("");
}

// By default SIGXFSZ kills the process. Ignored, it lets the write past the limit fail with an
// error that the code under test can handle.
RoomLimit::RoomLimit(rlim_t bytes) : usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit changes, since a lowered hard limit could not be raised again without
    // privileges.
    const rlimit limit{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

RoomLimit::~RoomLimit() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
}

EngineTest::EngineTest() {
    // Set before `Restart`, so that what the engine logs as it starts is collected too.
    Log::SetSink([this](LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    options.clock = clock;
    options.seed = 1;
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends while the sink still listens, so errors from its shutdown count. The sink
    // holds `this` and has to go before the fixture does.
    game.reset();
    Log::SetSink({});
    for (const std::string& error : errors) ADD_FAILURE() << "Logged: " << error;
}

void EngineTest::Restart() {
    // Without this the new engine would be made while the old one still lives.
    game.reset();
    game = std::make_unique<Engine>(options);
}

void EngineTest::UseDataFolder() {
    options.dataFolder = folder.Path();
    Restart();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock->Sleep(frameSeconds);
        game->Step();
    }
}

void EngineTest::Advance(double seconds) { Step(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4))); }

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = clock->Seconds() + seconds;
    // The condition is tested before the first step and again after the last, so one that already
    // holds costs no frame.
    while (!condition()) {
        if (clock->Seconds() >= deadline) return false;
        Step();
    }
    return true;
}

std::string EngineTest::AddContent(std::string_view json) {
    const std::string path = fmt::format("Test{}", ++contentCount);
    Resources::AddFile(path + ".json", std::string(json));
    return path;
}

Ref<SceneObject> EngineTest::Template(std::string_view json) { return Resources::Load<SceneObject>(AddContent(json)); }

Ref<SceneObject> EngineTest::Make(std::string_view json) {
    const Ref<SceneObject> made = Instantiate(Template(json));
    made->SetName("Test");
    return made;
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors, {}); }

std::vector<std::string> EngineTest::TakeWarnings() { return std::exchange(warnings, {}); }

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}
