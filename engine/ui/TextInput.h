#pragma once

#include <string>
#include <string_view>

#include "engine/content/ContentEvent.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;

/// One line that the player types, from a tap on it until Return or a tap elsewhere.
class TextInput : public Control {
public:
    static void Describe(Fields<TextInput>& fields);

    const std::string& Text() const { return text; }
    /// Cuts it to `characterLimit`, and raises `OnValueChanged` if that is a change.
    void SetText(std::string_view value);

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    ContentEvent<std::string> OnValueChanged;

private:
    void SetFocused(bool value);
    void Show() const;

    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< Shown while there is no text.
    std::string text;
    int characterLimit = 20;
    bool focused = false;
};

}  // namespace engine
