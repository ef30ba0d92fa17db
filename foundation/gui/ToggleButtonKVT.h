#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace NQExtension::inline UI {

/// An image and a label that follow a toggle button; either may be missing.
struct ToggleConfigs {
    static void Describe(engine::Fields<ToggleConfigs>& fields);

    engine::Ref<engine::Image> MainImage;
    bool SetNativeSize = false;
    engine::Ref<engine::Sprite> DisableSprite;
    engine::Ref<engine::Sprite> ActiveSprite;
    engine::Ref<engine::Label> TitleText;
    std::string DisableTitle;
    std::string ActiveTitle;
};

/// Makes the button of its object flip between two states.
class ToggleButtonKVT : public engine::Component {
public:
    static void Describe(engine::Fields<ToggleButtonKVT>& fields);

    /// Shows the state without raising anything.
    void SetUp(bool state);
    bool IsActive() const { return isActive; }
    void OnClick();

    void OnStart() override;

    engine::Event<bool> OnToggle;
    static inline engine::Event<std::string, bool> OnToggleCallback;  ///< With the name of its object.

private:
    void ResetApearance();

    std::vector<ToggleConfigs> configs;
    bool isActive = false;
};

}  // namespace NQExtension::inline UI
