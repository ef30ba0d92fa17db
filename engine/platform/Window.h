#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

union SDL_Event;

namespace engine {

/// The window and its graphics, which a program provides right after making the engine: `Provide<Window>()`.
/// It opens as large as `Screen::Size` asks, or smaller, in its shape, to fit the display, and F11 makes it fill the
/// whole display and back. It keeps `Screen::Size` true, suspends the game while minimised, reports focus, and quits
/// when closed.
class Window final : public System {
public:
    enum class Mode {
        Visible,
        /// Needs no display, and frames draw nothing: only `Drawing::Capture` and `Camera::Render` do.
        Offscreen,
    };

    /// Throws `StartupError` if there is no OpenGL ES 3.
    explicit Window(Mode mode = Mode::Visible);
    ~Window() override;

    /// Every event of the window and the input devices, in `Phase::Input`. It can be listened to with no window.
    static inline Event<const SDL_Event*> OnEvent;

    bool IsVisible() const { return mode == Mode::Visible; }
    bool IsFullScreen() const;
    void SetFullScreen(bool value);
    /// The largest size, at most `wanted` and in its shape, whose window with its borders fits in the space.
    static Int2 FittingSize(Int2 wanted, Int2 space, Int2 borders);
    /// Pixels of the screen for each unit in which mouse events are measured.
    float PixelsPerPoint() const;

private:
    struct Native;

    void PollEvents();
    void OnWindowEvent(int kind);
    void FitDisplay();
    void SetMinimised(bool value);
    void Present();

    std::unique_ptr<Native> native;
    Mode mode;
    bool isMinimised = false;
    bool hasFitted = false;
};

}  // namespace engine
