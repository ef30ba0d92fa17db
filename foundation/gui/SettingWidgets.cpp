/*
 * Connects toggles and a slider to stored player and audio settings. The toggle base class handles
 * the button, while its subclasses say where the state is read and written.
 */
#include "foundation/gui/SettingWidgets.h"

#include "engine/ui/Slider.h"
#include "foundation/core/PlayerDatas.h"
#include "foundation/gui/ToggleButtonKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<VibrateTogglerKVT, AudioToggleKVT, AudioSettingSliderKVT> classes;

void SettingToggleKVT::Describe(Fields<SettingToggleKVT>& fields) { fields.Require<ToggleButtonKVT>(); }

void SettingToggleKVT::OnCreate() {
    toggle = GetComponent<ToggleButtonKVT>();
    // `OnEnable` uses `toggle` unchecked, so it has to be found here, before the first enabling.
    toggle->OnToggle.Add(this, &SettingToggleKVT::OnToggle);
}

void SettingToggleKVT::OnEnable() { toggle->SetUp(StartState()); }

bool VibrateTogglerKVT::StartState() const { return PlayerDatas::CanVibrate(); }

void VibrateTogglerKVT::OnToggle(bool value) { PlayerDatas::SetCanVibrate(value); }

void AudioToggleKVT::Describe(Fields<AudioToggleKVT>& fields) {
    fields.Include<SettingToggleKVT>().Add("mixerType", &AudioToggleKVT::mixerType);
}

void AudioSettingSliderKVT::Describe(Fields<AudioSettingSliderKVT>& fields) {
    fields.Add("mixerType", &AudioSettingSliderKVT::mixerType).Add("slider", &AudioSettingSliderKVT::slider);
}

void AudioSettingSliderKVT::OnStart() {
    // The stored volume is shown before the listener is added and without notice, so that showing
    // it doesn't write it back.
    slider->SetValueWithoutNotify(NQAudioSettings::GetVolumn(mixerType));
    slider->OnValueChanged.Add(this, [this](float value) { NQAudioSettings::SetVolumn(mixerType, value); });
}

}  // namespace NQExtension::inline UI
