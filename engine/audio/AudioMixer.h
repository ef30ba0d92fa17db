#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// One fader of a mixer. What plays through it also passes its parent's.
class AudioMixerGroup : public Instance {
public:
    const std::string& Name() const { return name; }
    /// The linear factor of this fader and all above it.
    float Gain() const;

private:
    friend class AudioMixer;

    std::string name;
    std::string parameter;
    Ref<AudioMixerGroup> parent;
    float decibels = 0;
};

/// A tree of groups, each with a named volume parameter. Content lists a parent before its children:
/// `"groups": {"Master": {"parameter": "MasterVolume"}, "Sfx": {"parent": "Master", "parameter": "SfxVolume"}}`
class AudioMixer : public Asset {
public:
    static void Describe(Fields<AudioMixer>& fields);
    void OnLoaded() override;

    /// None if there is no such group.
    Ref<AudioMixerGroup> FindGroup(std::string_view name) const;
    /// In decibels, at first 0. False if there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    struct GroupLayout {
        static void Describe(Fields<GroupLayout>& fields);

        std::string parent;
        std::string parameter;
    };

    AudioMixerGroup* GroupOf(std::string_view parameter) const;

    Named<GroupLayout> layout;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
};

}  // namespace engine
