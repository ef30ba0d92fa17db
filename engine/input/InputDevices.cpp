/*
 * Turns SDL's events into calls of InputFeed. Window's event reaches OnEvent, which picks a
 * handler by type; keyboard, mouse and finger handlers keep no state, while the gamepad's needs
 * the last stick position and so is a member. The left mouse button travels as a finger, the other
 * bound controls as a Key. Apart from events, a step in each frame's input phase keeps SDL's text
 * input in line with Input::IsTyping.
 */
#include "engine/input/InputDevices.h"

#include <SDL.h>

#include <optional>
#include <span>

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr InputFeed::Finger MouseFinger = -1;

struct Binding {
    int code;
    Key key;
};

// Only scancodes outside the run from A to Space, which KeyOf converts by subtraction. Enter on
// the keypad shares its Key with the main one, which lies within that run.
constexpr Binding OtherKeys[] = {
    {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_RIGHT, Key::RightArrow}, {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow}, {SDL_SCANCODE_LCTRL, Key::LeftCtrl},   {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_AC_BACK, Key::Back},
};

// The left button is missing because OnMouseButton feeds it as a finger.
constexpr Binding MouseButtons[] = {{SDL_BUTTON_RIGHT, Key::MouseRight}, {SDL_BUTTON_MIDDLE, Key::MouseMiddle}};

constexpr Binding PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

std::optional<Key> Lookup(std::span<const Binding> bindings, int code) {
    for (const Binding& binding : bindings) {
        if (binding.code == code) return binding.key;
    }
    return std::nullopt;
}

std::optional<Key> KeyOf(SDL_Scancode code) {
    // SDL numbers A as 4, so D, which is 7, becomes the Key of value 3. The assertion checks only
    // where the run ends; the order inside it must be kept by whoever edits Key.
    static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A == static_cast<int>(Key::Space), "Both count alike this far.");
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) return static_cast<Key>(code - SDL_SCANCODE_A);
    return Lookup(OtherKeys, code);
}

void FeedKey(std::optional<Key> key, bool down) {
    if (key) (down ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
}

void OnKeyboard(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    const bool down = event.type == SDL_KEYDOWN;
    FeedKey(key, down);
    // SDL's text events carry neither of these, so they are added from the key itself. SDL repeats
    // the key-down event while a key is held, so a held backspace goes on erasing.
    if (down && key == Key::Backspace) InputFeed::Text("\b");
    if (down && key == Key::Enter) InputFeed::Text("\n");
}

Vec2 MouseAt(int x, int y) {
    const Window* window = FindSystem<Window>();
    // SDL counts window points from the top, the engine pixels from the bottom; the half aims at
    // the middle of a point. With 2 pixels to a point and a screen 600 high, y = 10 becomes 21
    // from the top, hence 579.
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * (window ? window->PixelsPerPoint() : 1);
    return {fromTop.x, static_cast<float>(Screen::Size().y) - fromTop.y};
}

// Each of the next three skips what SDL makes up from the other kind of device, which would count twice.
void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = MouseAt(event.x, event.y);
    InputFeed::MouseMove(position);
    InputFeed::FingerMove(MouseFinger, position);
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button != SDL_BUTTON_LEFT) {
        FeedKey(Lookup(MouseButtons, event.button), down);
    } else if (down) {
        InputFeed::FingerDown(MouseFinger, MouseAt(event.x, event.y));
    } else {
        InputFeed::FingerUp(MouseFinger);
    }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives fingers as fractions of the window from the top left: y = 0.25 on a screen 800
    // high becomes 600.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Screen::Size());
    (event.type == SDL_FINGERDOWN ? InputFeed::FingerDown : InputFeed::FingerMove)(event.fingerId, position);
    // The lift has already passed through FingerMove above, so the touch reaches its last position
    // before it ends.
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(event.fingerId);
}

}  // namespace

InputDevices::InputDevices() : hasGamepadSupport(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    // Made before this system is itself added. As systems end last made first, it is still there
    // when this one ends.
    Use<InputSystem>();
    Window::OnEvent.Add(this, &InputDevices::OnEvent);
    // The step below acts only on a change, so SDL's starting state has to be set here.
    SDL_StopTextInput();
    RunIn(Phase::Input, [this] {
        if (takesText == Input::IsTyping()) return;
        takesText = !takesText;
        takesText ? SDL_StartTextInput() : SDL_StopTextInput();
    });
}

InputDevices::~InputDevices() {
    if (hasGamepadSupport) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputDevices::OnEvent(const SDL_Event* event) {
    switch (event->type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKeyboard(event->key);
        case SDL_TEXTINPUT:
            return InputFeed::Text(event->text.text);
        case SDL_MOUSEMOTION:
            return OnMouseMotion(event->motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event->button);
        case SDL_MOUSEWHEEL:
            return InputFeed::Wheel({event->wheel.preciseX, event->wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnFinger(event->tfinger);
        case SDL_WINDOWEVENT:
            // A key let go while another window has the focus may never be reported here, and
            // would seem held.
            if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
            return;
        default:
            return OnGamepad(*event);
    }
}

void InputDevices::OnGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but on removal it is an instance id, hence the
            // lookup there.
            SDL_GameControllerOpen(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // All pads share one set of keys and one stick, so removing any pad clears them.
            // Otherwise a button held as the pad went could stay down.
            for (const Binding& button : PadButtons) InputFeed::KeyUp(button.key);
            return InputFeed::Stick(stick = Vec2(0));
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return FeedKey(Lookup(PadButtons, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION: {
            // Each event brings a single axis, so `stick` remembers the other. SDL's y grows
            // downward: -16384 on it becomes about +0.5, up.
            const float deflection = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = deflection;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -deflection;
            return InputFeed::Stick(stick);
        }
        default:
            return;
    }
}

}  // namespace engine
