// The real game at 1280x720. With BENCH_SHOTS set to a folder, the views that were timed are written there.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "backends/Backends.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Drawing.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/Game.h"
#include "game/houses/WorkerHouseKVT.h"
#include "tools/playtest/Process.h"
#include "tools/playtest/Steps.h"

namespace {

using namespace engine;
using namespace playtest;

const SystemClock wall;
/// The processor time used so far stands for the loading of the program.
const double processStart = wall.Seconds() - static_cast<double>(std::clock()) / CLOCKS_PER_SEC;

/// As a window does. Whether a picture was shown.
bool DrawAndFinish(RenderTexture& screen) {
    if (!Use<Drawing>().DrawScreen(&screen)) return false;
    gpu::Finish();
    return true;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// A playthrough that notes how long each frame takes.
class TimedPlay final : public Playthrough {
public:
    using Playthrough::Playthrough;

    /// Plays the script, and returns the milliseconds of each of its frames.
    std::vector<double> Run(const std::string& script) {
        frames.clear();
        std::istringstream lines(script);
        if (!RunScript(*this, lines, "bench")) throw std::runtime_error("the benchmark's script failed");
        return frames;
    }

    /// From now on, every frame is drawn.
    void DrawAt(int quality) {
        Quality::SetLevel(quality);
        if (!screen) screen.emplace(options.size);
    }

private:
    void RunFrame() override {
        const double start = wall.Seconds();
        Playthrough::RunFrame();
        if (screen) DrawAndFinish(*screen);
        frames.push_back((wall.Seconds() - start) * 1000);
    }

    std::optional<RenderTexture> screen;
    std::vector<double> frames;
};

/// Puts the player where the most triangles are drawn, of eight headings at each of some places from home to square.
void StandInBusiestView(TimedPlay& play) {
    const Ref<SceneObject> point = SceneObject::Create("Viewpoint");
    const auto stand = [&](Vec3 place, float heading) {
        point->SetPosition(place);
        point->SetRotation(AngleAxis(heading, axis::Up));
        Player()->SetPosition(point);
    };
    const Vec3 home = PlayerHouse()->StartPoint->Position();
    std::tuple<int, Vec3, float> busiest{};
    for (const float share : {1.0f, 0.6f, 0.3f, -0.3f}) {
        for (int heading = 0; heading < 360; heading += 45) {
            stand(home * Vec3(share, 1, share), heading);
            play.Step(2);
            gpu::Drawn() = {};
            play.Step();
            const int triangles = gpu::Drawn().triangles;
            if (triangles > std::get<0>(busiest)) busiest = {triangles, home * Vec3(share, 1, share), heading};
        }
    }
    stand(std::get<1>(busiest), std::get<2>(busiest));
}

double MedianFrame(TimedPlay& play, int quality) {
    play.DrawAt(quality);
    const double median = Percentile(play.Run("wait 3"), 0.5);
    if (const char* folder = std::getenv("BENCH_SHOTS")) {
        if (!Use<Drawing>().Screenshot(fmt::format("{}/q{}.png", folder, quality))) throw std::runtime_error(folder);
    }
    return median;
}

double WorstFrame(TimedPlay& play) {
    std::string script = R"(goto @block
        finger 1 down PlayGUIKVT/**/Attack
        expect event break_lucky_block within 20
        finger 1 up
        wait 1.5
    )";
    for (const char* button : {"Settings", "Pickaxe", "Skin", "Rebirth", "Collection", "Event"}) {
        script += fmt::format("tap Safe/{}\nwait 0.7\ntap Panel/Close\nwait 0.4\n", button);
    }
    play.DrawAt(0);
    return std::ranges::max(play.Run(script + "key I press\nwait 0.7"));
}

/// Draws every frame, as a window would, and quits once a picture of the player in control has been shown.
class StartWatcher final : public System {
public:
    StartWatcher() {
        RunIn(Phase::Draw, [this] {
            if (!DrawAndFinish(screen)) return;
            const double now = wall.Seconds();
            if (lastShown) longestGap = std::max(longestGap, now - *lastShown);
            lastShown = now;
            if (AppManagerKVT::Ins()->IsInitialized && !Application::IsSuspended()) Application::Quit();
        });
    }

    /// In seconds, between two pictures shown, from the first.
    double LongestGap() const { return longestGap; }

private:
    RenderTexture screen{Screen::Size()};
    std::optional<double> lastShown;
    double longestGap = 0;
};

/// A first start, with its app-open ad. Registered first, so that it starts with the process.
void Start(benchmark::State& state) {
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", Log::ForConsole(text, stderr));
    });
    while (state.KeepRunning()) {
        const ScratchFolder save;
        Engine game({.dataFolder = save.path, .device = Device::ReadFacts()});
        Provide<Window>(Window::Mode::Offscreen);
        backends::ProvideBuiltIn();
        game.Start("Main");
        const StartWatcher& watcher = Provide<StartWatcher>();
        game.Run();
        state.counters["start_to_play_s"] = wall.Seconds() - processStart;
        state.counters["longest_gap_ms"] = watcher.LongestGap() * 1000;
    }
    // What this game has freed is not to count towards the memory of the next.
    malloc_trim(0);
}

void LateGame(benchmark::State& state) {
    while (state.KeepRunning()) {
        const ScratchFolder save;
        TimedPlay play({.saveFolder = save.path});
        play.Run("boot\nfill\nwait 10");
        const std::vector<double> logic = play.Run("goto @block\ngoto @home\nwait 30");
        state.counters["logic_frame_ms"] = Percentile(logic, 0.5);
        state.counters["logic_frame_p99_ms"] = Percentile(logic, 0.99);

        play.DrawAt(0);
        StandInBusiestView(play);
        state.counters["frame_q0_ms"] = MedianFrame(play, 0);
        state.counters["frame_q1_ms"] = MedianFrame(play, 1);
        state.counters["worst_frame_ms"] = WorstFrame(play);
        state.counters["peak_rss_mb"] = PeakMegabytes();
    }
}

BENCHMARK(Start)->Iterations(1);
BENCHMARK(LateGame)->Iterations(1);

}  // namespace
