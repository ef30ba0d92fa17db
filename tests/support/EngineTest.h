#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"

/// A folder of its own for one test, removed with it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    void Write(std::string_view file, std::string_view bytes) const;
    /// Empty if there is no such file.
    std::string Read(std::string_view file) const;

private:
    std::string path;
};

/// No file of the process may grow beyond `bytes` while it lives, as on a disk with that much room left.
class RoomLimit {
public:
    explicit RoomLimit(rlim_t bytes);
    ~RoomLimit();
    RoomLimit(const RoomLimit&) = delete;
    RoomLimit& operator=(const RoomLimit&) = delete;

private:
    rlimit usual{};
    void (*usualHandler)(int);
};

/// An engine with no window, a fixed seed and a simulated clock. An error that the test does not take fails it.
/// The fixture is an `Instance`, so `this` can own listeners and tweens.
class EngineTest : public testing::Test, public engine::Instance {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and makes another from `options`. The save is kept if there is a data folder.
    void Restart();
    /// Restarts with `folder` as the data folder.
    void UseDataFolder();

    void Step(int frames = 1);
    /// Steps for that much real time.
    void Advance(double seconds);
    /// Steps until the condition holds. False if it still does not after that much real time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The dormant root of a template written as content.
    engine::Ref<engine::SceneObject> Template(std::string_view json);
    /// A live object written as content, called "Test".
    engine::Ref<engine::SceneObject> Make(std::string_view json);
    /// A `T` on a new object of its own.
    template <class T>
    engine::Ref<T> Add() {
        return engine::SceneObject::Create(std::string(engine::TypeName<T>()))->AddComponent<T>();
    }
    /// An asset written as content.
    template <class T>
    engine::Ref<T> MakeAsset(std::string_view json) {
        return engine::Resources::Load<T>(AddContent(json));
    }
    /// Adds a file under a new path, which it returns.
    std::string AddContent(std::string_view json);

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// The warnings logged since the last call.
    std::vector<std::string> TakeWarnings();
    /// Whether some line of any level has held this text.
    bool WasLogged(std::string_view text) const;

    double frameSeconds = 1.0 / 60;
    TempFolder folder;
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::EngineOptions options;
    std::unique_ptr<engine::Engine> game;

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int contentCount = 0;
};
