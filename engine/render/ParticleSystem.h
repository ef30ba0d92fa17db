#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

class Model;

/// Where particles are born, and which way they fly: a cone and a box send them along the object's +Y, a sphere and
/// a hemisphere outward, a circle outward in the XZ plane.
enum class ParticleShape { Sphere, Hemisphere, Cone, Circle, Box };

/// A number that each particle draws for itself. In content, one number or `[min, max]`.
struct FloatRange {
    static FloatRange FromJson(const Json& json);

    float min = 0;
    float max = 0;
};

struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    float time = 0;  ///< Seconds into each run of the duration.
    int count = 0;
};

/// Emits sprites that face the camera, or small models. Sizes and speeds grow with the object's scale.
/// It has a random generator of its own, so effects never change the course of a game.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// These three also reach the systems below this object. Playing begins the duration anew, unless the system
    /// is looping and emitting already.
    void Play();
    /// Emits no more; what is alive lives on.
    void Stop();
    void Clear();

    /// From `Play` until it is stopped, or its duration is over and its last particle has died.
    bool IsPlaying() const { return isEmitting || (!isStopped && !particles.empty()); }
    std::size_t ParticleCount() const { return particles.size(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool realTime = false;
    bool worldSpace = true;  ///< Otherwise the particles move with the object.
    int maxParticles = 200;
    float rate = 0;  ///< Particles a second.
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.2f;
    bool fromEdge = false;  ///< Born at the radius, not within it.
    float angle = 25;       ///< Of a cone, from its axis.
    Vec3 box{1};

    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.3f, 0.3f};
    FloatRange rotation;  ///< Degrees.
    FloatRange spin;      ///< Degrees a second.
    Color startColor = colors::White;
    std::vector<Color> palette;  ///< Each particle's colour is multiplied by one of these.
    ValueCurve sizeOverLife;
    Gradient colorOverLife;
    float gravity = 0;  ///< Units a second squared, downward.
    float drag = 0;     ///< The share of speed lost in a second, as a rate.
    Vec3 drift{0};      ///< A steady velocity on top of the particle's own.
    float orbit = 0;    ///< Degrees a second about the object's Y axis.

    Ref<Texture> sprite;  ///< A soft dot if there is neither this nor a model.
    Ref<Model> model;
    bool additive = false;

private:
    friend class ParticleSimulation;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 tumbleAxis;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
    };

    void Begin();
    void Simulate(float seconds);
    void Move(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    /// A place in the shape and a direction from it.
    std::pair<Vec3, Vec3> DrawFromShape();
    float Draw(FloatRange range = {0, 1});
    Vec3 DrawDirection();
    float Scale() const;

    std::vector<Particle> particles;
    Bounds bounds;  ///< In the space that the particles live in.
    float time = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has not yet emitted.
    std::uint32_t randomState = 0;
    bool isEmitting = false;
    bool isStopped = false;
};

}  // namespace engine
