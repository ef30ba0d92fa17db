#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace NQExtension {

/// Callbacks under names.
class Observer {
public:
    /// The result names this one registration, for `UnregisterEvent`.
    engine::ListenerId RegisterEvent(std::string_view eventName, engine::Callback<> callback);
    void UnregisterEvent(std::string_view eventName, engine::ListenerId registration);
    /// Runs the callbacks of that name, if any, in the order they were added.
    void PatchEvent(std::string_view eventName) const;
    void ClearEvents();

private:
    std::map<std::string, engine::Event<>, std::less<>> events;
};

/// Lets code hear the marked frames of animation clips, which call `PatchEvent` with a name.
class AnimationEventTriggerKVT : public engine::Component {
public:
    static void Describe(engine::Fields<AnimationEventTriggerKVT>& fields);

    engine::ListenerId RegisterEvent(std::string_view eventName, engine::Callback<> callback) {
        return trigger.RegisterEvent(eventName, std::move(callback));
    }
    void UnregisterEvent(std::string_view eventName, engine::ListenerId registration) {
        trigger.UnregisterEvent(eventName, registration);
    }
    void PatchEvent(std::string_view eventName) { trigger.PatchEvent(eventName); }
    void ClearEvents() { trigger.ClearEvents(); }

private:
    Observer trigger;
};

}  // namespace NQExtension
