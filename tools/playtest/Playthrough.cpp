/*
 * Runs the game on a simulated clock that outlives each launch. `Step` moves the clock on by one
 * frame's length before it runs the frame, and durations are turned into whole frames on the way
 * there. The log sink counts errors meanwhile, and the analytics file is read piece by piece as it
 * grows.
 */
#include "tools/playtest/Playthrough.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "backends/Backends.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"

using namespace engine;

namespace playtest {
namespace {

// A file that does not exist yet counts as empty instead of throwing.
std::uintmax_t SizeOf(const std::string& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

}  // namespace

// Reading begins at the file's present end, so events from earlier runs on the same save folder
// are left out.
Playthrough::Playthrough(Options chosen)
    : options(std::move(chosen)), dice(options.seed), eventBytesRead(SizeOf(AnalyticsFile())) {
    Log::SetSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) ++errors;
        if (level == LogLevel::Info && !options.verbose) return;
        fmt::print(stderr, "[{:.2f} s] {}: {}\n", Seconds(), EnumName(level), Log::ForConsole(text, stderr));
    });
}

Playthrough::~Playthrough() {
    // Before the sink goes, so that errors logged while the game shuts down still reach it. The
    // sink holds `this` and must not outlive the object.
    Quit();
    Log::SetSink({});
}

void Playthrough::Launch(std::string_view scene) {
    // The assignment below would build the new engine before destroying the old one; this keeps
    // the two from existing together.
    Quit();
    game = std::make_unique<Engine>(EngineOptions{.clock = clock,
                                                  .seed = options.seed + launches++,
                                                  .dataFolder = options.saveFolder,
                                                  .screenSize = options.size});
    Provide<Window>(Window::Mode::Offscreen);
    backends::ProvideBuiltIn();
    game->Start(scene);
    Step();
}

void Playthrough::Quit() { game.reset(); }

void Playthrough::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock->Sleep(1.0 / FramesPerSecond());
        RunFrame();
    }
}

int Playthrough::FramesIn(double seconds) const { return static_cast<int>(std::lround(seconds * FramesPerSecond())); }

std::string Playthrough::AnalyticsFile() const { return options.saveFolder + "/analytics.jsonl"; }

const std::vector<Json>& Playthrough::AnalyticsEvents() {
    const std::uintmax_t size = SizeOf(AnalyticsFile());
    if (size == eventBytesRead) return events;

    // A file that shrank, say from 5000 bytes to 800, was begun anew and is read from its start.
    // Events already read are kept.
    const bool wasRotated = size < eventBytesRead;
    std::ifstream log(AnalyticsFile());
    log.seekg(static_cast<std::streamoff>(wasRotated ? 0 : eventBytesRead));
    for (std::string line; std::getline(log, line);) events.push_back(Json::Parse(line));
    eventBytesRead = size;
    return events;
}

}  // namespace playtest
