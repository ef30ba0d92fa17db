/*
 * A component that makes the order of engine hooks visible to tests. Every hook goes through one
 * function, which adds a line to a diary common to all probes, so entries of different objects
 * appear in the order they ran. Its described fields let a scene's JSON name a probe and link it
 * to others.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/ContentEvent.h"
#include "engine/core/Static.h"

/// Writes each hook into a shared diary as "name.Hook", and then does whatever a test has asked for that hook.
class Probe : public engine::Component {
public:
    static void Describe(engine::Fields<Probe>& fields) {
        fields.Add("name", &Probe::name).Add("other", &Probe::other).Add("others", &Probe::others);
        fields.Add("number", &Probe::number).Add("onPoke", &Probe::onPoke).Method("SetNumber", &Probe::SetNumber);
    }

    /// The entries since the last call.
    static std::vector<std::string> Take() { return std::exchange(*diary, {}); }

    void Note(const std::string& hook) {
        // The entry is written first, so it stands even if the action throws, and hooks that the
        // action sets off come after it.
        diary->push_back(name + "." + hook);
        if (const auto action = on.find(hook); action != on.end()) action->second();
    }

    void SetNumber(float value) { number = value; }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Unpause"); }

    std::string name = "probe";
    engine::Ref<Probe> other;
    std::vector<engine::Ref<Probe>> others;
    float number = 0;
    engine::ContentEvent<float> onPoke;
    // Keyed by the name as the diary shows it, such as "Update" or "Late", not "OnUpdate". An
    // action stays and runs each time its hook does.
    std::map<std::string, std::function<void()>> on;

private:
    static inline engine::Static<std::vector<std::string>> diary;
};
