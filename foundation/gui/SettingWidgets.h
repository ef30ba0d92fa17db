#pragma once

#include "engine/scene/Component.h"
#include "foundation/audio/NQAudioSettings.h"

namespace engine {
class Slider;
}

namespace NQExtension::inline UI {

class ToggleButtonKVT;

/// Binds the toggle button of its object to a stored setting, which it shows each time it is enabled.
class SettingToggleKVT : public engine::Component {
public:
    static void Describe(engine::Fields<SettingToggleKVT>& fields);

    void OnCreate() override;
    void OnEnable() override;

protected:
    virtual bool StartState() const = 0;
    virtual void OnToggle(bool value) = 0;

private:
    engine::Ref<ToggleButtonKVT> toggle;
};

class VibrateTogglerKVT : public SettingToggleKVT {
protected:
    bool StartState() const override;
    void OnToggle(bool value) override;
};

/// Switches a mixer group on and off.
class AudioToggleKVT : public SettingToggleKVT {
public:
    static void Describe(engine::Fields<AudioToggleKVT>& fields);

protected:
    bool StartState() const override { return NQAudioSettings::IsOn(mixerType); }
    void OnToggle(bool value) override { NQAudioSettings::SetOn(mixerType, value); }

private:
    AudioMixerGroupType mixerType = AudioMixerGroupType::Master;
};

/// Binds a slider to the volume of a mixer group.
class AudioSettingSliderKVT : public engine::Component {
public:
    static void Describe(engine::Fields<AudioSettingSliderKVT>& fields);

    void OnStart() override;

private:
    AudioMixerGroupType mixerType = AudioMixerGroupType::Master;
    engine::Ref<engine::Slider> slider;
};

}  // namespace NQExtension::inline UI
