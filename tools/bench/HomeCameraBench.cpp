// How the home camera behaves where a late game is spent: a walk through a full house of the largest zorblets, played
// at 30, 60 and 144 frames a second, measured frame by frame. Each figure is the worst of the three rates.
// With BENCH_SHOTS set to a folder, what the player sees is written there every half second of the walk; with
// BENCH_CAMERA_RATES set, the figures of each rate go to standard error, with what the walk was doing where the camera
// came nearest to the head.
// Its file sorts after the game's benchmarks, so that the start is still timed first, with the process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "controller/TPSCameraTargetKVT.h"
#include "engine/render/Drawing.h"
#include "engine/render/SightFade.h"
#include "engine/scene/Scenes.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Process.h"
#include "tools/playtest/Steps.h"

namespace {

using namespace engine;
using namespace playtest;

constexpr float FastMove = 10;         ///< Metres a second, towards the pivot or away from it.
constexpr float FastTurn = 120;        ///< Degrees a second of the view, beyond what the pivot turned.
constexpr double QuickToggle = 0.5;    ///< Seconds between the player's fade beginning and ending, or back.
constexpr float Teleport = 1.5f;       ///< Metres that the head moves in one frame only when it is put somewhere.
constexpr double AfterTeleport = 0.5;  ///< Seconds after a teleport whose camera is not counted.

/// The angle of the rotation that turns one into the other, in degrees.
float DegreesApart(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); }

/// What the camera did over a walk.
struct Figures {
    double minutes = 0;
    int pullIns = 0;
    int pullOuts = 0;
    int unaskedTurns = 0;
    float nearestHead = 1e9f;
    std::string nearestWhere;  ///< What the walk was doing there.
    int fadeToggles = 0;
    int quickFadeToggles = 0;
};

/// One frame as the player saw it, after the camera and the faders have had their say.
struct Pose {
    Vec3 camera{0};
    Quat inPivot;  ///< The camera's rotation relative to the pivot's, which only a drag turns.
    Vec3 pivot{0};
    Vec3 head{0};
    bool isFaded = false;
    float opacity = 1;
};

/// The real game, which notes the camera's pose after each frame while it is walked.
class HouseWalk final : public Playthrough {
public:
    using Playthrough::Playthrough;

    void Run(const std::string& script) {
        std::istringstream lines(script);
        if (!RunScript(*this, lines, "camera walk")) throw std::runtime_error("the camera walk's script failed");
    }

    /// Says what the walk does from now on, for the figures to tell where they came from.
    void Doing(std::string what) { doing = std::move(what); }

    /// Whether the frames from now on count.
    void SetCounting(bool counts) {
        isCounting = counts;
        last.reset();
    }

    const Figures& Counted() const { return figures; }

    /// Turns the view with drags until the pivot faces that way.
    void Face(Vec3 direction) {
        const float heading = glm::degrees(std::atan2(direction.x, direction.z));
        Turn(WrapAngle(heading - Pivot().Angle().y));
    }

    /// Drags over the right half of the screen, which turns the view, a quarter turn at most at a time. A drag loses
    /// its first frame of movement to the touch panel.
    void Turn(float degrees) {
        constexpr double Seconds = 0.4;
        constexpr float Most = 90;
        for (float left = degrees; std::abs(left) > 0.5f; left -= std::clamp(left, -Most, Most)) {
            const int frames = FramesIn(Seconds);
            const float pixels = std::clamp(left, -Most, Most) / Pivot().RotateStrength() * static_cast<float>(frames) /
                                 static_cast<float>(frames - 1);
            const float from = static_cast<float>(options.size.x) * (pixels > 0 ? 0.6f : 0.95f);
            const float y = static_cast<float>(options.size.y) * 0.55f;
            Run(fmt::format("drag {} {} {} {} {}\nwait 0.3", from, y, from + pixels, y, Seconds));
        }
        Run("wait 0.2");
    }

    /// Holds the joystick pushed that far, as a share of its reach, so that the player walks that way in the world,
    /// and steers again in every frame as the camera turns, so that the walk takes the same way whatever the camera
    /// does. Each touch takes a frame of its own, which counts towards the time held, so that the player walks as far
    /// at every rate.
    void Push(Vec3 direction, float share, double seconds) {
        const Vec2 stick = Vec2(options.size) * Vec2{0.25f, 0.35f};
        Run(fmt::format("finger 1 down {} {}", stick.x, stick.y));
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            const Vec3 onScreen = AngleAxis(-ObjectAt("Game/Camera").EulerAngles().y, axis::Up) * direction;
            const Vec2 to = stick + Vec2{onScreen.x, onScreen.z} * (share * 0.15f * static_cast<float>(options.size.y));
            Run(fmt::format("finger 1 move {} {}", to.x, to.y));
        }
        Run("finger 1 up");
    }

private:
    static SimpleCharacter::TPSCameraTargetKVT& Pivot() {
        return *Scenes::FindAll<SimpleCharacter::TPSCameraTargetKVT>().at(0);
    }

    void RunFrame() override {
        Playthrough::RunFrame();
        if (!isCounting) return;
        const Pose now = Take();
        if (last) Count(*last, now);
        last = now;
        if (shots && ++frames % FramesIn(0.5) == 0) {
            const std::string file = fmt::format("{}/walk-{}fps-{:05}.png", *shots, FramesPerSecond(), frames);
            if (!Use<Drawing>().Screenshot(file)) throw std::runtime_error(file);
        }
    }

    Pose Take() const {
        const SceneObject& camera = ObjectAt("Game/Camera");
        const SceneObject& pivot = Pivot().Object();
        Pose pose{.camera = camera.Position(),
                  .inPivot = glm::inverse(pivot.Rotation()) * camera.Rotation(),
                  .pivot = pivot.Position(),
                  .head = ObjectAt("Gameplay/Player/Head").Position()};
        if (const Ref<Fadeable> fade = Player()->GetComponent<Fadeable>()) {
            // Told to fade while it grows fainter or stays faint; an opacity shows that one frame late.
            pose.opacity = fade->Opacity();
            const float before = last ? last->opacity : 1;
            pose.isFaded = pose.opacity < before || (pose.opacity == before && pose.opacity < 1);
        }
        return pose;
    }

    void Count(const Pose& before, const Pose& now) {
        const float seconds = 1.0f / static_cast<float>(FramesPerSecond());
        figures.minutes += seconds / 60.0;
        time += seconds;
        if (now.isFaded != before.isFaded) {
            ++figures.fadeToggles;
            if (time - lastToggle < QuickToggle) ++figures.quickFadeToggles;
            lastToggle = time;
        }
        // Being put somewhere, by a respawn or by closing a popup, moves the camera with the player at once.
        if (glm::distance(now.head, before.head) > Teleport) teleported = time;
        if (time - teleported < AfterTeleport) return;

        const float speed =
            (glm::distance(now.camera, now.pivot) - glm::distance(before.camera, before.pivot)) / seconds;
        figures.pullIns += speed < -FastMove;
        figures.pullOuts += speed > FastMove;
        figures.unaskedTurns += DegreesApart(before.inPivot, now.inPivot) / seconds > FastTurn;
        if (const float head = glm::distance(now.camera, now.head); head < figures.nearestHead) {
            figures.nearestHead = head;
            figures.nearestWhere = fmt::format("{} at {:.1f} s", doing, time);
        }
    }

    std::optional<std::string> shots =
        std::getenv("BENCH_SHOTS") ? std::optional<std::string>(std::getenv("BENCH_SHOTS")) : std::nullopt;
    bool isCounting = false;
    std::string doing;
    std::optional<Pose> last;
    Figures figures;
    int frames = 0;
    double time = 0;
    double lastToggle = -1e9;
    double teleported = -1e9;
};

/// Backs against the right-hand wall of a house that has no zorblets yet, looking in, walks along it into the back
/// corner, and back about to where it began: Slot1 is the nearest to the front, so the walk stays indoors.
void WalkTheEmptyWall(HouseWalk& walk) {
    const SceneObject& slot = ObjectAt("@home/Slot1");
    walk.Doing("the empty house's wall");
    walk.Run("goto @home/Slot1/MovePoint\nwait 0.3");
    walk.Face(slot.Forward());
    walk.Push(-slot.Forward(), 1, 0.8);
    walk.Push(-slot.Right(), 1, 3);
    walk.Push(slot.Right(), 1, 2.4);
    walk.Run("wait 0.5");
}

/// Walks to the slot along its row, climbs its pedestal in short steps, backs into it from its move point and, if
/// asked, turns the view a whole way round there, and comes out.
void VisitSlot(HouseWalk& walk, const std::string& path, bool turnsRound) {
    const SceneObject& slot = ObjectAt(path);
    walk.Doing(path + ", on the way");
    walk.Run(fmt::format("goto {}/MovePoint\nwait 0.3", path));
    walk.Face(-slot.Forward());
    walk.Doing(path + ", onto the pedestal");
    for (int step = 0; step < 5; ++step) {
        walk.Push(-slot.Forward(), 0.4f, 0.1);
        walk.Run("wait 0.35");
    }
    walk.Doing(path + ", backing in");
    walk.Run(fmt::format("goto {}/MovePoint\nwait 0.3", path));
    walk.Face(slot.Forward());
    walk.Push(-slot.Forward(), 0.8f, 0.3);
    walk.Run("wait 0.8");
    walk.Doing(path + ", turning the view");
    if (turnsRound) {
        for (int quarter = 0; quarter < 4; ++quarter) walk.Turn(90);
    }
    // Out to the aisle, from which the way on is clear.
    walk.Run(fmt::format("goto {}/MovePoint", path));
}

/// The slot rows of every floor of the player's house, filled.
void WalkTheFullHouse(HouseWalk& walk) {
    // Zorblets that come all at once are no part of a walk.
    walk.SetCounting(false);
    walk.Run("fill\nwait 1");
    walk.SetCounting(true);
    const auto visitFloor = [&](const std::string& floor, int slots) {
        for (int slot = 1; slot <= slots; ++slot) {
            const bool turnsRound = slot == 1 || slot == slots / 2 || slot == slots;
            VisitSlot(walk, fmt::format("@home/{}Slot{}", floor, slot), turnsRound);
        }
    };
    visitFloor("", 10);
    visitFloor("Floor1/Body/", 8);
    visitFloor("Floor2/Body/", 8);
}

Figures Walk(int framesPerSecond) {
    const ScratchFolder save;
    HouseWalk walk({.saveFolder = save.path, .framesPerSecond = framesPerSecond});
    walk.Run("boot\nwait 1");
    if (const char* folder = std::getenv("BENCH_SHOTS")) std::filesystem::create_directories(folder);
    walk.SetCounting(true);
    WalkTheEmptyWall(walk);
    WalkTheFullHouse(walk);
    return walk.Counted();
}

/// By the names that the benchmark prints them under.
std::map<std::string, double> Printed(const Figures& walked) {
    const auto perMinute = [&](int count) { return count / walked.minutes; };
    return {{"camera_pull_ins_per_min", perMinute(walked.pullIns)},  {"camera_pull_outs", walked.pullOuts},
            {"camera_unasked_turns", walked.unaskedTurns},           {"camera_nearest_head_m", walked.nearestHead},
            {"fade_toggles_per_min", perMinute(walked.fadeToggles)}, {"fade_quick_toggles", walked.quickFadeToggles}};
}

/// The worst of the three rates: the most of each count, and the least distance. With BENCH_CAMERA_RATES set, the
/// figures of each rate also go to standard error.
void CameraWalk(benchmark::State& state) {
    while (state.KeepRunning()) {
        for (bool isFirst = true; const int rate : {30, 60, 144}) {
            const Figures walked = Walk(rate);
            if (std::getenv("BENCH_CAMERA_RATES"))
                fmt::print(stderr, "nearest_head_{}fps: {}\n", rate, walked.nearestWhere);
            for (const auto& [name, figure] : Printed(walked)) {
                if (std::getenv("BENCH_CAMERA_RATES")) fmt::print(stderr, "{}_{}fps {:.3f}\n", name, rate, figure);
                const double worst = state.counters[name];
                const bool isNearer = name.ends_with("_m");
                state.counters[name] = isFirst ? figure : isNearer ? std::min(worst, figure) : std::max(worst, figure);
            }
            isFirst = false;
        }
    }
}

BENCHMARK(CameraWalk)->Iterations(1);

}  // namespace
