/*
 * Hands a component's changes to the systems that carry them out: the scene for enabling, the
 * runner for routines.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace engine {

std::string Component::Whereabouts() const {
    return object ? fmt::format("{} ({})", object->Path(), type->name) : Instance::Whereabouts();
}

void Component::SetEnabled(bool value) {
    // Before creation only the flag changes; `Settle` reads it once the object becomes active.
    if (std::exchange(enabled, value) != value && created) Use<Scene>().Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object->IsActive() ? Use<RoutineRunner>().Start(*this, std::move(routine)) : RoutineHandle();
}

}  // namespace engine
