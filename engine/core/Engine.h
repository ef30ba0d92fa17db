#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

namespace engine {

struct EngineOptions {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::optional<std::uint64_t> seed;  ///< Without one, every run draws differently.
    std::string dataFolder;             ///< Empty: the preferences live in memory only.
    std::string programFolder;          ///< Holds `resources/`. Empty: the folder of the running program.
    DeviceFacts device;
    Int2 screenSize{1280, 720};
};

/// The game cannot start. The message is meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Owns the scene and every system, and runs the frames. There is one at a time, and nothing outlives it.
/// Only programs and tests hold it; game code reaches it through `Time`, `Prefs`, `Scenes` and their kin.
class Engine {
public:
    /// Throws `StartupError` if the save belongs to another running copy.
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Creates the first scene and runs the start-up hooks. Throws `StartupError` if the scene does not load.
    void Start(std::string_view firstScene);
    /// Runs one frame, at the time the clock shows.
    void Step();
    /// Runs frames at the target frame rate, sleeping in between, until `Application::Quit`.
    void Run();

    struct State;

private:
    std::unique_ptr<State> state;
};

/// What the running engine was made with.
const EngineOptions& CurrentOptions();

}  // namespace engine
