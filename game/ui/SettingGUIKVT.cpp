/*
 * Passes the camera slider's value to and from DataManagerKVT, which holds it.
 */
#include "game/ui/SettingGUIKVT.h"

#include "engine/ui/Slider.h"
#include "game/app/DataManagerKVT.h"

namespace {
const Register<SettingGUIKVT> classes;
}

void SettingGUIKVT::Describe(Fields<SettingGUIKVT>& fields) {
    fields.Include<ShowMrecGUI>();
    fields.Add("fovSlider", &SettingGUIKVT::fovSlider).Method("OnFovChange", &SettingGUIKVT::OnFovChange);
}

void SettingGUIKVT::Open() {
    ShowMrecGUI::Open();
    // Sets the slider without raising its change event, so that opening the screen does not write
    // the value back.
    fovSlider->SetValueWithoutNotify(DataManagerKVT::Ins()->FOVSeting());
}

void SettingGUIKVT::OnFovChange(float value) { DataManagerKVT::Ins()->SetFOVSeting(value); }
