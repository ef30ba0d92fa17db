#pragma once

#include "engine/content/ContentEvent.h"
#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// Raises `OnClick` if the button is interactable.
    void OnPointerClick(const PointerEvent& event) override;

    ContentEvent<> OnClick;
};

}  // namespace engine
