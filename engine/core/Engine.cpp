/*
 * Keeps the state of the one running engine and drives its frames. Systems register steps under a
 * phase; Run repeats Step, which moves the clocks and then runs the steps phase by phase. While
 * the engine is suspended, game time stands still and some phases are passed over. The functions
 * of Time, Application and Screen work on the same state, so an engine must exist before they are
 * used; otherwise Current throws.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <vector>

#include "engine/content/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Static.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {

struct Engine::State {
    explicit State(EngineOptions given);
    ~State();

    void AdvanceClocks(bool isGameFrame);

    EngineOptions options;
    std::vector<std::unique_ptr<System>> systems;  ///< In the order they were made.
    // Indexed by system key. A slot whose owner tests false counts as empty.
    std::vector<std::pair<Owner, void*>> systemsByKey;
    std::array<std::deque<Callback<>>, EnumNames<Phase>.size()> steps;

    double clockAtStart;
    double realNow = 0;
    double now = 0;
    float realDelta = 0;
    float delta = 0;
    float timeScale = 1;
    std::int64_t frame = 0;

    Rect safeArea;
    int targetFrameRate = 60;
    // How many holders have yet to resume; game frames run at 0.
    int suspensions = 0;
    bool quitting = false;
};

namespace {

Engine::State* running = nullptr;

Engine::State& Current() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

// Both are filled before main begins, so they are made on first use.
std::vector<std::function<void()>>& StaticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::vector<void (*)()>& StartupHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

bool RunsWhileSuspended(Phase phase) {
    using enum Phase;
    // Backends is among these, so loads that were put off still finish while the game is held.
    constexpr Phase Unstoppable[] = {Input, Backends, Pointer, Layout, Draw, Sound, Destruction, Commit};
    return std::ranges::count(Unstoppable, phase) != 0;
}

void TellPause(bool paused) {
    Scenes::Broadcast([paused](Component& component) { component.OnPause(paused); });
}

}  // namespace

// Members are initialised in the order of their declaration, so options must stay declared before
// clockAtStart, which needs its clock. By then the parameter has been moved from.
Engine::State::State(EngineOptions given) : options(std::move(given)), clockAtStart(options.clock->Seconds()) {
    if (running) throw std::logic_error("an engine is already running");
    if (options.programFolder.empty())
        options.programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    // Set last, because a constructor that throws runs no destructor, and the pointer would be
    // left on a dead state.
    running = this;
}

Engine::State::~State() {
    // The resets run while the systems and the running state still exist. They stay registered, so
    // they serve a later engine in the same process too.
    for (const auto& reset : StaticResets()) reset();
    // A system that ends may still use an earlier one.
    while (!systems.empty()) {
        // Taken out of the list first, so that the list no longer holds a system whose destructor
        // is running.
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    running = nullptr;
}

void Engine::State::AdvanceClocks(bool isGameFrame) {
    // The time since the last call, measured against the total: a start at 100, 2 seconds counted
    // and a clock at 102.016 give 0.016. It needs the old realNow, so it must come before the
    // addition below.
    const double elapsed = options.clock->Seconds() - clockAtStart - realNow;
    // The limit applies before the scale, so a long stall moves game time by a bounded amount,
    // while real time takes it in full. Real time also runs on during a suspension, so resuming
    // causes no jump.
    const double scaled = isGameFrame ? std::min<double>(elapsed, Time::LongestFrame) * timeScale : 0;
    realNow += elapsed;
    realDelta = static_cast<float>(elapsed);
    now += scaled;
    delta = static_cast<float>(scaled);
    if (isGameFrame) ++frame;
}

Engine::Engine(EngineOptions options) : state(std::make_unique<State>(std::move(options))) {
    // Going through Resize makes the size at least 1 by 1 and sets the safe area, which nothing
    // has filled yet.
    Screen::Resize(state->options.screenSize);
    Use<PrefStore>();
    Use<ResourceStore>();
    Use<Scene>();
}

Engine::~Engine() {
    // The objects go first, so preferences they set while being destroyed are still committed, and
    // the content they may use is released after them.
    Use<Scene>().DestroyEverything();
    Use<PrefStore>().Commit();
    Use<ResourceStore>().Clear();
}

void Engine::Start(std::string_view firstScene) {
    if (!Use<Scene>().LoadAtOnce(firstScene)) {
        throw StartupError(fmt::format("The scene \"{}\" cannot be loaded.", firstScene));
    }
    for (void (*hook)() : StartupHooks()) Guarded(nullptr, hook);
}

void Engine::Step() {
    // Read once for the whole frame, so a step that suspends or resumes changes which phases run
    // from the next frame on.
    const bool isGameFrame = !Application::IsSuspended();
    state->AdvanceClocks(isGameFrame);
    for (std::size_t phase = 0; phase < state->steps.size(); ++phase) {
        if (!isGameFrame && !RunsWhileSuspended(static_cast<Phase>(phase))) continue;
        const auto& steps = state->steps[phase];
        // The count is taken beforehand, so a step added to this phase while it runs waits for the
        // next frame. Adding to the end of a deque leaves references to its elements valid, so the
        // running step is not moved.
        for (std::size_t i = 0, count = steps.size(); i < count; ++i) steps[i]();
    }
}

void Engine::Run() {
    Clock& clock = *state->options.clock;
    double due = clock.Seconds();
    while (!state->quitting) {
        Step();
        // A late frame is not made up for by hurrying the next ones.
        const double finished = clock.Seconds();
        // At 60 frames a second, a frame due at 10.000 that finishes at 10.005 makes the next due
        // at 10.0167 and sleeps 0.0117. If it finishes at 10.050, that becomes the due time and
        // there is no sleep.
        due = std::max(due + 1.0 / state->targetFrameRate, finished);
        clock.Sleep(due - finished);
    }
}

const EngineOptions& CurrentOptions() { return Current().options; }

StartupHook::StartupHook(void (*function)()) { StartupHooks().push_back(function); }

void detail::ResetWithEngine(std::function<void()> reset) { StaticResets().push_back(std::move(reset)); }

void System::RunIn(Phase phase, std::function<void()> step) {
    // Steps of one phase run in the order in which they were registered.
    Current().steps[static_cast<std::size_t>(phase)].emplace_back(this, std::move(step));
}

std::size_t detail::NextSystemKey() {
    static std::size_t next = 0;
    return next++;
}

void* detail::FindSystem(std::size_t key) {
    const auto& byKey = Current().systemsByKey;
    // Keys outlast an engine but this table does not, so a key may lie beyond its end.
    return key < byKey.size() && byKey[key].first ? byKey[key].second : nullptr;
}

void detail::AddSystem(std::size_t key, void* address, std::unique_ptr<System> system) {
    Engine::State& state = Current();
    if (key >= state.systemsByKey.size()) state.systemsByKey.resize(key + 1);
    // The pointer must be read before the move below empties it.
    state.systemsByKey[key] = {system.get(), address};
    state.systems.push_back(std::move(system));
}

double Time::Now() { return Current().now; }
float Time::Delta() { return Current().delta; }
double Time::RealNow() { return Current().realNow; }
float Time::RealDelta() { return Current().realDelta; }
// Game time rounded down to a whole number of steps. The small addition lets a quotient such as
// 2.99999, which rounding left just short, count as 3.
double Time::FixedNow() { return std::floor(Now() / FixedStep + 1e-4) * FixedStep; }
float Time::Scale() { return Current().timeScale; }
// A negative scale becomes 0, so game time cannot run backwards.
void Time::SetScale(float scale) { Current().timeScale = std::max(0.0f, scale); }
std::int64_t Time::Frame() { return Current().frame; }

const DeviceFacts& Application::Device() { return Current().options.device; }
const std::string& Application::DataFolder() { return Current().options.dataFolder; }
int Application::TargetFrameRate() { return Current().targetFrameRate; }
// At least 1, since Run divides by it.
void Application::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = std::max(1, framesPerSecond); }
bool Application::IsSuspended() { return Current().suspensions > 0; }
void Application::Quit() { Current().quitting = true; }

void Application::Suspend() {
    // Just the first of several holders causes the message, and just the last to resume ends the
    // pause.
    if (++Current().suspensions == 1) TellPause(true);
}

void Application::Resume() {
    // The check keeps a surplus Resume from taking the count below zero, which would swallow a
    // later Suspend.
    if (IsSuspended() && --Current().suspensions == 0) TellPause(false);
}

Int2 Screen::Size() { return Current().options.screenSize; }
Rect Screen::SafeArea() { return Current().safeArea; }
void Screen::SetSafeArea(Rect area) { Current().safeArea = area; }

void Screen::Resize(Int2 size) {
    // Each side is limited by itself: 0 by 600 becomes 1 by 600. Size and safe area are both set
    // before the event, so its listeners see the new values.
    Current().options.screenSize = glm::max(size, 1);
    SetSafeArea({Vec2{0}, Vec2(Size())});
    OnResized().Raise();
}

Event<>& Screen::OnResized() {
    static Event<> resized;
    return resized;
}

}  // namespace engine
