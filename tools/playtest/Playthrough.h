#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace playtest {

struct Options {
    std::string saveFolder;
    std::string outFolder = ".";
    std::uint64_t seed = 1;
    engine::Int2 size{1280, 720};
    int framesPerSecond = 60;  ///< Of the simulated clock.
    bool verbose = false;      ///< Also prints the information lines of the log.
};

/// The game under test, with no display, on a simulated clock.
class Playthrough {
public:
    explicit Playthrough(Options options);
    virtual ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    /// Quits the game if it runs, and starts it anew in that scene. The save is kept.
    void Launch(std::string_view scene);
    void Quit();
    bool IsRunning() const { return game != nullptr; }

    void Step(int frames = 1);
    void Advance(double seconds) { Step(FramesIn(seconds)); }
    /// Lets real time pass without a frame.
    void Stall(double seconds) { clock->Sleep(seconds); }
    int FramesIn(double seconds) const;
    int FramesPerSecond() const { return options.framesPerSecond; }

    /// The lines that the analytics log has gained since the script began.
    const std::vector<engine::Json>& AnalyticsEvents();
    int ErrorCount() const { return errors; }
    /// On the simulated clock, over all launches.
    double Seconds() const { return clock->Seconds(); }

    const Options options;
    std::mt19937_64 dice;  ///< The player's own, so that the game's draws stay the game's.

protected:
    virtual void RunFrame() { game->Step(); }

private:
    std::string AnalyticsFile() const;

    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    std::unique_ptr<engine::Engine> game;
    std::uint64_t launches = 0;
    int errors = 0;
    std::vector<engine::Json> events;
    std::uintmax_t eventBytesRead = 0;
};

}  // namespace playtest
