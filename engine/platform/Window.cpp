/*
 * Opens an SDL window with an OpenGL ES 3 context, passes on its events and shows the finished
 * frames. An offscreen window is a hidden one that only carries the context and polls events. A
 * visible one is fitted to the display, shown, and then presents in the draw phase, while the
 * screen's size follows its pixels. Whatever keeps it from opening is thrown as a `StartupError`.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Drawing.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// Call it straight after the SDL call that failed, since SDL keeps only its latest error.
[[noreturn]] void Fail(std::string_view problem) {
    throw StartupError(
        fmt::format("{} needs OpenGL ES 3 to draw, but {}: {}", Application::ProductName, problem, SDL_GetError()));
}

/// Keeps SDL's video running.
class Video {
public:
    explicit Video(Window::Mode mode) {
        if (mode == Window::Mode::Offscreen) {
            // The override priority wins even over a driver named in the environment. Like the
            // other hints here, it has to be set before video starts.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL would otherwise turn an interrupt or a request to terminate into a quit event;
            // this way the signal keeps its usual effect.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // By default SDL keeps the screen awake as soon as its video runs.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// With no display, SDL falls back on a driver that shows nothing.
bool IsUnseenByAccident() {
    // A hint means that such a driver was asked for, as offscreen mode does, so only an unasked
    // one counts.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* OpenWindow(Window::Mode mode) {
    // SDL reads these attributes when the window and its context are made, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const bool isVisible = mode == Window::Mode::Visible;
    const Int2 size = isVisible ? Screen::Size() : Int2(1);
    // Hidden until it has been fitted to the display, which needs its borders, which it has only once it is made.
    const Uint32 flags = SDL_WINDOW_HIDDEN | (isVisible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    return SDL_CreateWindow(std::string(Application::ProductName).c_str(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL | flags);
}

}  // namespace

struct Window::Native {
    explicit Native(Mode mode) : video(mode) {
        if (IsUnseenByAccident()) throw StartupError("There is no display to open a window on.");
        window.reset(OpenWindow(mode));
        if (!window) Fail("no window could be opened");
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("the graphics driver does not offer it");
    }

    Int2 PixelSize() const {
        Int2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    // The order matters: members are destroyed from last to first, so the context goes before its
    // window, and the window before SDL's video. The same holds for those already made when the
    // constructor throws.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(Mode mode) : native(std::make_unique<Native>(mode)), mode(mode) {
    // The native part is complete by now, so there is a context to draw with.
    gpu::SetAvailable(true);
    RunIn(Phase::Input, [this] { PollEvents(); });
    if (mode == Mode::Offscreen) return;
    // Each swap waits for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    FitDisplay();
    SDL_ShowWindow(native->window.get());
    Screen::Resize(native->PixelSize());
    RunIn(Phase::Draw, [this] { Present(); });
}

// This body runs before the members are destroyed, so the GPU is marked as gone while its context
// still exists.
Window::~Window() { gpu::SetAvailable(false); }

// Shrinks the wanted size to fit, keeping its proportions, and never enlarges it. For 1600 by 900
// in a space of 800 by 650 with borders of 0 by 50, the room is 800 by 600; the scales are 0.5 and
// 0.67, and the smaller gives 800 by 450. Borders larger than the space still leave a size of at
// least 1 by 1.
Int2 Window::FittingSize(Int2 wanted, Int2 space, Int2 borders) {
    const Vec2 room = glm::max(Vec2(space - borders), Vec2(1));
    const float scale = std::min({1.0f, room.x / static_cast<float>(wanted.x), room.y / static_cast<float>(wanted.y)});
    return glm::max(Int2(glm::floor(Vec2(wanted) * scale)), Int2(1));
}

void Window::FitDisplay() {
    SDL_Window* window = native->window.get();
    // SDL answers with a negative number if it cannot tell the display; the first one is used
    // then.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    // A window manager may tell the borders only once the window is shown, when it is fitted again.
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Int2 size = FittingSize({width, height}, {usable.w, usable.h}, {left + right, top + bottom});
    SDL_SetWindowSize(window, size.x, size.y);
    // SDL places the inside of the window, so the left and top borders are added. With 1000
    // usable, borders of 10 on each side and a width of 800, it starts at 10 + 180 / 2 = 100, and
    // the frame has 90 free on both sides.
    SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - size.x) / 2,
                          usable.y + top + (usable.h - top - bottom - size.y) / 2);
}

bool Window::IsFullScreen() const {
    // The constant also contains the bit of ordinary full screen, so either kind counts.
    return (SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullScreen(bool value) {
    if (IsVisible()) SDL_SetWindowFullscreen(native->window.get(), value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

float Window::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(native->window.get(), &width, nullptr);
    // On a dense display 800 points may be 1600 pixels, which gives 2. A window without width
    // gives 1 rather than a division by zero.
    return width > 0 ? static_cast<float>(native->PixelSize().x) / width : 1;
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_APP_WILLENTERBACKGROUND) SetMinimised(true);
        if (event.type == SDL_APP_DIDENTERFOREGROUND) SetMinimised(false);
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
        // Repeats are left out, or holding the key would flip the mode back and forth.
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
            SetFullScreen(!IsFullScreen());
        }
        // Listeners get every event, including those handled above, and only after the window has
        // dealt with them. The pointer is to a local variable and is good only during the call.
        OnEvent.Raise(&event);
    }
}

void Window::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SHOWN:
            // Now the borders are known; and after this, the size is the player's to choose.
            if (!std::exchange(hasFitted, true)) FitDisplay();
            break;
        // SDL sends this for any change of size, whether by the player or the program, so full
        // screen and fitting reach the screen's size here too.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (IsVisible()) Screen::Resize(native->PixelSize());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetMinimised(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Scenes::Broadcast([kind](Component& each) { each.OnFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED); });
            break;
        default:
            break;
    }
}

void Window::SetMinimised(bool value) {
    // Being minimised and going to the background may both be reported for one change; only a real
    // change gets through, so suspending and resuming alternate.
    if (std::exchange(isMinimised, value) == value) return;
    value ? Application::Suspend() : Application::Resume();
}

void Window::Present() {
    // While minimised, nothing is drawn or swapped, so the swap does not pace the frames then.
    if (isMinimised) return;
    Use<Drawing>().DrawScreen(nullptr);
    SDL_GL_SwapWindow(native->window.get());
}

}  // namespace engine
