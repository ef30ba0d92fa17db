/*
 * Builds a tree of faders from content and lets their decibels be set by parameter name. Loading
 * fills `layout`, then `OnLoaded` makes the groups in the listed order and looks up each parent
 * among those already made. Gains are not stored, so a change by `SetFloat` shows in the next
 * `Gain` of that group and of those below it.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {
namespace {

const Register<AudioMixer> classes;

}  // namespace

// Factors multiply where decibels add: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01.
float AudioMixerGroup::Gain() const { return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1); }

void AudioMixer::GroupLayout::Describe(Fields<GroupLayout>& fields) {
    fields.Add("parent", &GroupLayout::parent).Add("parameter", &GroupLayout::parameter);
}

void AudioMixer::Describe(Fields<AudioMixer>& fields) { fields.Add("groups", &AudioMixer::layout); }

void AudioMixer::OnLoaded() {
    for (const auto& [name, entry] : layout) {
        auto group = std::make_unique<AudioMixerGroup>();
        group->name = name;
        group->parameter = entry.parameter;
        group->parent = FindGroup(entry.parent);
        if (!group->parent && !entry.parent.empty()) {
            throw ContentError("the parent of the group " + name + " is not listed before it");
        }
        // Added only after its parent was looked up, so a group cannot be its own parent and
        // `Gain` cannot recurse forever.
        groups.push_back(std::move(group));
    }
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups) {
        if (group->name == name) return group.get();
    }
    return {};
}

AudioMixerGroup* AudioMixer::GroupOf(std::string_view parameter) const {
    // If two groups share a parameter, the one listed first answers.
    for (const auto& group : groups) {
        if (group->parameter == parameter) return group.get();
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = GroupOf(parameter);
    if (group) group->decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = GroupOf(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

}  // namespace engine
