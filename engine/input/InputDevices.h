#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"

union SDL_Event;

namespace engine {

/// Feeds the keyboard, mouse, touch screen and gamepads to `InputFeed`. Provide it after the `Window`.
class InputDevices : public System {
public:
    InputDevices();
    ~InputDevices() override;

private:
    void OnEvent(const SDL_Event* event);
    void OnGamepad(const SDL_Event& event);

    Vec2 stick{0};
    bool hasGamepadSupport = false;
    bool takesText = false;
};

}  // namespace engine
