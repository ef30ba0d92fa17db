/*
 * Keeps callbacks under string names and runs them when a name is raised. The component hands its
 * calls on to an `Observer`, and describing `PatchEvent` as a method lets a clip's marked frame
 * reach it by name.
 */
#include "foundation/animation/AnimationEventTriggerKVT.h"

namespace NQExtension {

using namespace engine;

const Register<AnimationEventTriggerKVT> classes;

ListenerId Observer::RegisterEvent(std::string_view eventName, Callback<> callback) {
    return events[std::string(eventName)].Add(std::move(callback));
}

void Observer::UnregisterEvent(std::string_view eventName, ListenerId registration) {
    // A name that nobody registered is passed over, and looking it up adds no entry.
    if (const auto found = events.find(eventName); found != events.end()) found->second.Remove(registration);
}

void Observer::PatchEvent(std::string_view eventName) const {
    if (const auto found = events.find(eventName); found != events.end()) found->second.Raise();
}

void Observer::ClearEvents() {
    // The events stay, so that an old registration's id is never given to a new one.
    for (auto& [name, event] : events) event.Clear();
}

void AnimationEventTriggerKVT::Describe(Fields<AnimationEventTriggerKVT>& fields) {
    fields.Method("PatchEvent", &AnimationEventTriggerKVT::PatchEvent);
}

}  // namespace NQExtension
