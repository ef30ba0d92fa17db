/*
 * Keeps the on or off state of a button and draws it on the configured images and labels. A click
 * flips the state and tells the listeners of this button, then those of the shared event, before
 * it redraws; `SetUp` sets and draws it silently.
 */
#include "foundation/gui/ToggleButtonKVT.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/gui/CanvasUIExtension.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<ToggleButtonKVT> classes;

void ToggleConfigs::Describe(Fields<ToggleConfigs>& fields) {
    fields.Add("MainImage", &ToggleConfigs::MainImage)
        .Add("SetNativeSize", &ToggleConfigs::SetNativeSize)
        .Add("DisableSprite", &ToggleConfigs::DisableSprite)
        .Add("ActiveSprite", &ToggleConfigs::ActiveSprite)
        .Add("TitleText", &ToggleConfigs::TitleText)
        .Add("DisableTitle", &ToggleConfigs::DisableTitle)
        .Add("ActiveTitle", &ToggleConfigs::ActiveTitle);
}

void ToggleButtonKVT::Describe(Fields<ToggleButtonKVT>& fields) { fields.Add("configs", &ToggleButtonKVT::configs); }

void ToggleButtonKVT::OnStart() { GetComponent<Button>()->OnClick.Add(this, &ToggleButtonKVT::OnClick); }

void ToggleButtonKVT::SetUp(bool state) {
    isActive = state;
    ResetApearance();
}

void ToggleButtonKVT::OnClick() {
    // The copy gives both events the same value, even if a listener calls `SetUp` in between. The
    // redraw reads `isActive` and so shows what that listener set.
    const bool state = isActive = !isActive;
    OnToggle.Raise(state);
    OnToggleCallback.Raise(Object().Name(), state);
    ResetApearance();
}

void ToggleButtonKVT::ResetApearance() {
    for (const ToggleConfigs& config : configs) {
        const Ref<Sprite> sprite = isActive ? config.ActiveSprite : config.DisableSprite;
        if (config.MainImage) CanvasUIExtension::SetSprite(config.MainImage, sprite, config.SetNativeSize);
        if (config.TitleText) config.TitleText->SetText(isActive ? config.ActiveTitle : config.DisableTitle);
    }
}

}  // namespace NQExtension::inline UI
