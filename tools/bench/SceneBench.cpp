/*
 * Times two engine workloads on a simulated clock: frames with many moving components, and the
 * cloning and destroying of a small object tree. Both use a Simulation, whose Step moves the clock
 * on by a sixtieth of a second and then runs one engine frame. Drifter is the component they
 * share, added in code by one and from JSON by the other.
 */
#include <benchmark/benchmark.h>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace engine;

class Drifter final : public Component {
public:
    static void Describe(Fields<Drifter>& fields) {
        fields.Add("velocity", &Drifter::velocity).Add("leader", &Drifter::leader);
    }

    void OnUpdate() override { Object().SetPosition(Position() + velocity * Time::Delta()); }

private:
    Vec3 velocity{1, 0, 0};
    Ref<Drifter> leader;
};

const Register<Drifter> classes;

/// An engine on a simulated clock.
struct Simulation {
    void Step() {
        clock->Sleep(1.0 / 60);
        engine.Step();
    }

    // Has to stay above the engine, whose initializer copies this pointer.
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    Engine engine{{.clock = clock, .seed = 1}};
};

/// One frame of 10,000 components that each move their object.
void tick_10k_ms(benchmark::State& state) {
    Simulation simulation;
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("Drifter")->AddComponent<Drifter>();
    // Keeps the first frame after the objects' creation out of the timing.
    simulation.Step();
    while (state.KeepRunning()) simulation.Step();
}

/// Cloning a template of 20 objects, each with a component, and the frame that destroys the clone.
void instantiate_20_us(benchmark::State& state) {
    Simulation simulation;
    // The root and its 19 repeated children make the 20 objects.
    Resources::AddFile("Flock.json", R"({"components": {"Drifter": {}}, "children": {
        "Bird${n}": {"repeat": {"count": 19}, "components": {"Drifter": {"leader": "@", "velocity": [0, 1, 0]}}}}})");
    const auto flock = Resources::Load<SceneObject>("Flock");
    while (state.KeepRunning()) {
        Instantiate(flock)->Destroy();
        simulation.Step();
    }
}

// The bench's reporter prints times only for medians, which need repetitions, and under the
// function's name, so the unit here must match that name's ending.
BENCHMARK(tick_10k_ms)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(instantiate_20_us)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
