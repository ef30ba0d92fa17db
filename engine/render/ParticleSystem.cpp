/*
 * Emits, moves and draws particles. `ParticleSimulation` steps the enabled systems in the particle
 * phase; a step moves the living particles, emits the ones that are due and measures the bounds,
 * which `Submit` later passes on with the geometry. Particles are held in world space or in the
 * object's space, depending on `worldSpace`, and the object's scale is applied at birth and in
 * motion for the former, at drawing for the latter. Playing, stopping and clearing reach the
 * systems on all active objects from this one down.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"

namespace engine {

/// Moves the particles of every enabled system, whether or not they are drawn.
class ParticleSimulation final : public System {
public:
    ParticleSimulation() {
        RunIn(Phase::Particles, [this] {
            for (ParticleSystem* system : systems) {
                // Real time is capped, so that a long stall does not arrive as one huge step.
                system->Simulate(system->realTime ? std::min(Time::RealDelta(), Time::LongestFrame) : Time::Delta());
            }
        });
    }

    // The step is odd, so seeds repeat only after all 2^32 values. Systems enabled in the same
    // order get the same seeds in each run.
    std::uint32_t NextSeed() { return lastSeed += 0x9e3779b9; }

    // Plain pointers, not owned: `OnEnable` adds a system and `OnDisable` has to take it out
    // again.
    std::vector<ParticleSystem*> systems;

private:
    std::uint32_t lastSeed = 0;
};

namespace {

const Register<ParticleSystem> classes;

// Without a lower limit, a looping system of duration 0 would use up no time per run, and
// `EmitDue` would not end.
constexpr float ShortestDuration = 0.02f;

template <class Action>
void ForEachSystem(const SceneObject& root, Action action) {
    root.Visit(Search::ActiveOnly, [&action](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
        }
    });
}

}  // namespace

FloatRange FloatRange::FromJson(const Json& json) {
    const auto ends = Decode<Vec2>(json);
    return {ends.x, ends.y};
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using P = ParticleSystem;
    fields.Include<Renderer>().Method("Play", &P::Play).Method("Stop", &P::Stop);
    fields.Add("duration", &P::duration).Add("loop", &P::loop).Add("playOnEnable", &P::playOnEnable);
    fields.Add("realTime", &P::realTime).Add("worldSpace", &P::worldSpace).Add("maxParticles", &P::maxParticles);
    fields.Add("rate", &P::rate).Add("bursts", &P::bursts);
    fields.Add("shape", &P::shape).Add("radius", &P::radius).Add("fromEdge", &P::fromEdge);
    fields.Add("angle", &P::angle).Add("box", &P::box);
    fields.Add("lifetime", &P::lifetime).Add("speed", &P::speed).Add("size", &P::size);
    fields.Add("rotation", &P::rotation).Add("spin", &P::spin);
    fields.Add("startColor", &P::startColor).Add("palette", &P::palette);
    fields.Add("sizeOverLife", &P::sizeOverLife).Add("colorOverLife", &P::colorOverLife);
    fields.Add("gravity", &P::gravity).Add("drag", &P::drag).Add("drift", &P::drift).Add("orbit", &P::orbit);
    fields.Add("sprite", &P::sprite).Add("model", &P::model).Add("additive", &P::additive);
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

// Living particles play out their time; `Clear` removes them, but leaves emission running.
void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        system.isEmitting = false;
        system.isStopped = true;
    });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Use<ParticleSimulation>().systems.push_back(this);
    randomState = Use<ParticleSimulation>().NextSeed();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    std::erase(Use<ParticleSimulation>().systems, this);
    particles.clear();
    isEmitting = false;
}

void ParticleSystem::Begin() {
    // A loop that is already running carries on undisturbed. A single run starts over from time 0,
    // and its earlier particles live on.
    if (!Object().IsActive() || (loop && isEmitting)) return;
    isEmitting = true;
    isStopped = false;
    time = owed = 0;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0 || (!isEmitting && particles.empty())) return;
    // Moving comes first, so that new particles are not aged in the step that emits them.
    Move(seconds);
    if (isEmitting) EmitDue(seconds);
    if (particles.empty()) return;
    Vec3 min = particles.front().position, max = min;
    float largest = 0;
    for (const Particle& particle : particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        largest = std::max(largest, particle.size);
    }
    // A quad's corners are at most 0.71 of its size from its centre, so the whole size covers any
    // rotation and leaves some room for `sizeOverLife`.
    bounds = Bounds::Between(min - largest, max + largest);
}

void ParticleSystem::Move(float seconds) {
    // Removes what would reach its end within this step, so that age divided by lifetime stays
    // below 1 for the curves in `Submit`.
    std::erase_if(particles,
                  [seconds](const Particle& particle) { return particle.age + seconds >= particle.lifetime; });
    // Gravity and drift are in the object's units. In world space they need its scale here; in
    // local space drawing applies it.
    const float step = seconds * (worldSpace ? Scale() : 1);
    // An exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as a whole one.
    const float keptSpeed = std::exp(-drag * seconds);
    const Vec3 pivot = worldSpace ? Position() : Vec3(0);
    const Quat turn = AngleAxis(orbit * seconds, worldSpace ? Object().Up() : axis::Up);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - axis::Up * (gravity * step);
        particle.position += particle.velocity * seconds + drift * step;
        particle.rotation += particle.spin * seconds;
        // Turns the place alone; the velocity keeps its direction.
        if (orbit != 0) particle.position = pivot + turn * (particle.position - pivot);
    }
}

void ParticleSystem::EmitDue(float seconds) {
    const float length = std::max(duration, ShortestDuration);
    // Splits the step where a run ends. With a length of 1, a loop at 0.9 that gets 0.3 seconds
    // emits for the last 0.1, then for 0.2 of the next run.
    while (seconds > 0 && isEmitting) {
        const bool endsRun = time + seconds >= length;
        const float end = endsRun ? length : time + seconds;
        for (const ParticleBurst& burst : bursts) {
            // The end is left out, so a burst at 0.5 waits for the step that starts there and is
            // not fired twice. The pass that ends a run also fires the bursts set at or after its
            // end.
            if (burst.time >= time && (burst.time < end || endsRun)) Emit(burst.count);
        }
        // Carries fractions over: a rate of 10 for 0.25 seconds owes 2.5, which emits 2 and keeps
        // 0.5. What `maxParticles` holds back is not owed later.
        owed += rate * (end - time);
        Emit(static_cast<int>(owed));
        owed -= std::floor(owed);
        seconds = endsRun ? seconds - (length - time) : 0;
        time = endsRun ? 0 : end;
        isEmitting = loop || !endsRun;
    }
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        // Values are drawn in the order written, so moving a field changes what a given seed
        // produces. The least lifetime keeps `Submit` from dividing by zero.
        const auto [place, direction] = DrawFromShape();
        Particle particle{.position = place,
                          .velocity = direction * Draw(speed),
                          .tumbleAxis = DrawDirection(),
                          .color = startColor,
                          .lifetime = std::max(Draw(lifetime), 0.001f),
                          .size = Draw(size),
                          .rotation = Draw(rotation),
                          .spin = Draw(spin)};
        if (!palette.empty())
            particle.color = startColor * palette[static_cast<std::size_t>(Draw() * palette.size()) % palette.size()];
        // Fixes pose and scale at birth, so the object can move on without taking its particles
        // along.
        if (worldSpace) {
            particle.position = Object().ToWorld(place);
            particle.velocity = Object().Rotation() * particle.velocity * Scale();
            particle.size *= Scale();
        }
        particles.push_back(particle);
    }
}

// Gives a place and a direction, both in the object's space. The cube root fills a ball evenly, as
// half the radius holds an eighth of the volume: a draw of 0.125 gives 0.5. The square root does
// the same for a disc, where 0.25 gives 0.5.
std::pair<Vec3, Vec3> ParticleSystem::DrawFromShape() {
    if (shape == ParticleShape::Box) return {Vec3{Draw() - 0.5f, Draw() - 0.5f, Draw() - 0.5f} * box, axis::Up};
    Vec3 outward = DrawDirection();
    if (shape == ParticleShape::Sphere || shape == ParticleShape::Hemisphere) {
        if (shape == ParticleShape::Hemisphere) outward.y = glm::abs(outward.y);
        return {outward * radius * (fromEdge ? 1 : std::cbrt(Draw())), outward};
    }
    outward = Normalized(Flat(outward));
    const float share = fromEdge ? 1 : std::sqrt(Draw());
    // A cone opens towards its rim: at an angle of 30, a particle halfway out tilts by 15 degrees.
    // The remaining shape sends them flat outward.
    const float tilt = glm::radians(shape == ParticleShape::Cone ? angle * share : 90);
    return {outward * radius * share, axis::Up * std::cos(tilt) + outward * std::sin(tilt)};
}

float ParticleSystem::Draw(FloatRange range) {
    randomState = randomState * 747796405u + 2891336453u;
    // The shift binds before the exclusive or. The top 24 bits of the product are used, which a
    // float holds exactly, so the share stays below 1.
    const std::uint32_t mixed = (randomState ^ randomState >> 16) * 2246822519u;
    return Lerp(range.min, range.max, static_cast<float>(mixed >> 8) / (1 << 24));
}

Vec3 ParticleSystem::DrawDirection() {
    // An even height with an even turn covers the sphere evenly; two even angles would crowd the
    // poles.
    const float height = Draw({-1, 1}), around = glm::radians(Draw({0, 360})), width = std::sqrt(1 - height * height);
    return {width * std::cos(around), height, width * std::sin(around)};
}

float ParticleSystem::Scale() const { return glm::abs(Object().WorldScale().x); }

Bounds ParticleSystem::WorldBounds() const {
    // `bounds` may be left from earlier particles here, so it is not used.
    if (particles.empty()) return {Position()};
    return worldSpace ? bounds : bounds.Transformed(Object().WorldMatrix());
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty()) return;
    const float scale = worldSpace ? 1 : Scale();
    const Quat facing = list.View().rotation;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float shownSize = particle.size * sizeOverLife.Evaluate(life) * scale;
        const Color color = particle.color * colorOverLife.Evaluate(life);
        const Vec3 place = worldSpace ? particle.position : Object().ToWorld(particle.position);
        if (model) {
            const Mat4 pose = Compose(place, AngleAxis(particle.rotation, particle.tumbleAxis), Vec3(shownSize));
            for (const Mesh& mesh : model->Meshes()) list.Stream().Append(mesh, pose, color);
        } else {
            // The quad's right edge, turned in the view's plane. Its up edge is the same vector
            // turned by a quarter: at 90 degrees, right is (0, h) and up is (-h, 0).
            const Vec2 half =
                Vec2(std::cos(glm::radians(particle.rotation)), std::sin(glm::radians(particle.rotation))) *
                (shownSize / 2);
            list.Stream().AddQuad(place, facing * Vec3(half, 0), facing * Vec3(-half.y, half.x, 0), color);
        }
    }
    // One item draws all that was streamed above, so the geometry has to be there first.
    DrawItem& item =
        model ? list.AddStreamed(MaterialAt(0), WorldBounds(), sortingOrder)
              : list.AddStreamedSprites(MaterialAt(0), sprite ? sprite.Get() : &SoftDot(), WorldBounds(), sortingOrder);
    if (additive) item.blend = gpu::Blend::Additive;
}

}  // namespace engine
