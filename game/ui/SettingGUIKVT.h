#pragma once

#include "game/Prelude.h"
#include "services/ads/ShowMrecGUI.h"

namespace engine {
class Slider;
}

/// The settings. Its switches look after themselves; only the camera slider needs this class.
class SettingGUIKVT : public API::ShowMrecGUI {
public:
    static void Describe(Fields<SettingGUIKVT>& fields);

    void Open() override;
    std::string_view Location() const override { return "settings"; }
    /// From 0 for the nearest camera to 1 for the farthest.
    void OnFovChange(float value);

private:
    Ref<Slider> fovSlider;
};
