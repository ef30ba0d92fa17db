/*
 * Hands its materials to `Drawing` for rehearsal once a delay after enabling has passed, and calls
 * the rehearsal off when disabled.
 */
#include "engine/render/DrawingRehearsal.h"

#include "engine/render/Drawing.h"
#include "engine/render/Material.h"

namespace engine {
namespace {
const Register<DrawingRehearsal> classes;
}

void DrawingRehearsal::Describe(Fields<DrawingRehearsal>& fields) {
    fields.Add("materials", &DrawingRehearsal::materials).Add("delay", &DrawingRehearsal::delay);
    fields.Add("whileStill", &DrawingRehearsal::whileStill);
}

void DrawingRehearsal::OnEnable() { StartRoutine(IERehearse()); }

// This drops everything that still waits in `Drawing`, including pieces from other painters.
void DrawingRehearsal::OnDisable() { Use<Drawing>().EndRehearsal(); }

Routine DrawingRehearsal::IERehearse() {
    co_await RealSeconds(delay);
    Use<Drawing>().Rehearse(materials, whileStill);
}

}  // namespace engine
