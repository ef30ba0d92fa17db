/*
 * Once a frame, in the physics phase, each listed sensor that is enabled asks which triggers its
 * object's collider overlaps, and compares them with those of its last pass. What is gone becomes
 * an exit and what is new an enter, told to the components of both objects. A sensor joins the
 * list on being enabled, and leaves it at the start of the first pass that finds it disabled or
 * destroyed.
 */
#include "engine/physics/TriggerSensor.h"

#include <algorithm>

#include "engine/core/System.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

class TriggerSensors : public System {
public:
    TriggerSensors() {
        RunIn(Phase::Physics, [this] { SenseAll(); });
    }

    void Add(Ref<TriggerSensor> sensor) {
        // A sensor that is disabled and enabled again between two passes is still listed, and a
        // second entry would sense twice a frame.
        if (std::ranges::find(sensors, sensor) == sensors.end()) sensors.push_back(sensor);
    }

private:
    void SenseAll() {
        std::erase_if(sensors, [](const auto& sensor) { return !sensor || !sensor->IsActiveAndEnabled(); });
        // By index, since a hook may enable another sensor.
        for (std::size_t i = 0, count = sensors.size(); i < count; ++i) {
            // A hook of an earlier sensor may have disabled this one since the list was cleared
            // out.
            if (sensors[i]->IsActiveAndEnabled()) sensors[i]->Sense();
        }
    }

    std::vector<Ref<TriggerSensor>> sensors;
};

namespace {

const Register<TriggerSensor> classes;

using Hook = void (Component::*)(Collider&);

void Tell(const SceneObject& object, Hook hook, Collider& other) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { (*component.*hook)(other); });
    }
}

/// Tells both sides, for each of `triggers` that is not among `except`.
void TellBoth(Collider& own, Hook hook, std::span<const Ref<Collider>> triggers,
              std::span<const Ref<Collider>> except) {
    for (const Ref<Collider>& trigger : triggers) {
        if (!trigger || std::ranges::find(except, trigger) != except.end()) continue;
        Tell(own.Object(), hook, *trigger);
        Tell(trigger->Object(), hook, own);
    }
}

}  // namespace

void TriggerSensor::Describe(Fields<TriggerSensor>& fields) { fields.Add("layers", &TriggerSensor::layers); }

void TriggerSensor::OnEnable() { Use<TriggerSensors>().Add(this); }

void TriggerSensor::Sense() {
    const Ref<Collider> own = GetComponent<Collider>();
    if (!own) return;

    std::swap(touching, touchedBefore);
    touching.clear();
    // With its collider disabled the sensor touches nothing, so all that it touched before gets an
    // exit.
    if (own->IsActiveAndEnabled()) Physics::Overlap(own->WorldShape(), layers, touching);
    // The filter made from `layers` includes triggers but does not leave out solid colliders, so
    // those go here, as do the object's own triggers.
    std::erase_if(touching, [this](const auto& other) { return !other->IsTrigger() || &other->Object() == &Object(); });

    TellBoth(*own, &Component::OnTriggerExit, touchedBefore, touching);
    TellBoth(*own, &Component::OnTriggerEnter, touching, touchedBefore);
}

}  // namespace engine
