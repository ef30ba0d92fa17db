#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace NQExtension::inline UI {

/// A button that dips under the finger and clicks audibly. With a colour tint its target graphic dips, else itself.
class ButtonScaleKVT : public engine::Button {
public:
    enum class ButtonScaleType { ZoomIn, ZoomOut };

    static void Describe(engine::Fields<ButtonScaleKVT>& fields);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    static inline engine::Event<std::string> OnClickButtonCallback;  ///< With the name of the button's object.

private:
    engine::SceneObject& ScaledObject() const;

    bool muteClickSound = false;
    bool isPressed = false;
    float zoomInScale = 0.9f;
    float zoomSpeed = 0.5f;  ///< The share of the remaining way that it goes each frame.
};

}  // namespace NQExtension::inline UI
