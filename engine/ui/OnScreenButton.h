#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class InputAction;

/// Holds an input action for as long as a finger is on its object: `{"action": "Input/Actions#Jump"}`.
/// It keeps a finger that slides, so a restless thumb does not let go.
class OnScreenButton : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<OnScreenButton>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    Ref<InputAction> action;
    std::vector<int> fingers;
};

}  // namespace engine
