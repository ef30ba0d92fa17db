/*
 * Checks how window events suspend and resume the application, how a window is fitted to a
 * display, which addresses may be opened and where the data folder lies. The event test pushes SDL
 * events and steps the engine, so that a component can write down what it hears. The fitting and
 * folder tests run without the engine fixture.
 */
#include <SDL2/SDL_events.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Witness : Component {
    void OnPause(bool paused) override { heard += paused ? "paused " : "resumed "; }
    void OnFocus(bool focused) override { heard += focused ? "focused " : "unfocused "; }

    std::string heard;
};

using WindowTest = EngineTest;

TEST_F(WindowTest, MinimisingSuspendsOnceAndLosingFocusDoesNot) {
    Provide<Window>(Window::Mode::Offscreen);
    Step();
    const auto witness = Add<Witness>();
    const auto send = [this](Uint8 kind) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
        SDL_PushEvent(&event);
        Step(2);
    };
    // Nothing is suspended yet, so this must not be heard as a resume. Likewise the second
    // MINIMIZED below must not be heard as another pause.
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Application::IsSuspended());
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Application::IsSuspended());
    send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Application::IsSuspended());
    EXPECT_EQ(witness->heard, "unfocused paused resumed ");
}

TEST(WindowFitTest, ShrinksInItsShapeToFitTheDisplayLessTheBorders) {
    struct Case {
        Int2 space, borders, expected;
    };
    const Int2 wanted{1280, 720};
    // In the second case 1024 - 2 leaves a width of 1022, and 1022 * 9 / 16 = 574.9 is cut to 574.
    // In the third the height is the limit: 720 - 28 = 692, which gives a width of 1230. The two
    // displays with room to spare leave the size as wanted.
    for (const auto& [space, borders, expected] : {
             Case{{1024, 768}, {0, 0}, {1024, 576}},
             Case{{1024, 740}, {2, 30}, {1022, 574}},
             Case{{1280, 720}, {0, 28}, {1230, 692}},
             Case{{2400, 1080}, {2, 30}, {1280, 720}},
             Case{{2520, 1048}, {0, 0}, {1280, 720}},
             Case{{800, 1280}, {0, 0}, {800, 450}},
         }) {
        EXPECT_EQ(Window::FittingSize(wanted, space, borders), expected) << space.x << "x" << space.y;
    }
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.com/rate"));
    for (const char* url : {"", "http://", "file:///etc/passwd", "--help", "https://example.com/\nx"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    // A refused address must not replace the last one opened.
    EXPECT_EQ(Device::LastOpenedUrl(), "HTTPS://example.com/rate");
}

}  // namespace

TEST(DataFolderTest, IsNamedWithoutASeparatorAtTheEnd) {
    std::string home = (std::filesystem::temp_directory_path() / "data-home-XXXXXX").string();
    // mkdtemp writes the name it chose over the XXXXXX, so home holds the real path from here on.
    ASSERT_NE(mkdtemp(home.data()), nullptr);
    const char* was = std::getenv("XDG_DATA_HOME");
    // This is a copy because setenv may invalidate the pointer from getenv. Having no value means
    // the variable was unset, and it is then unset again rather than left empty.
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::string folder = Device::FindDataFolder();
    kept ? setenv("XDG_DATA_HOME", kept->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, home + "/zorblet-heist");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(home);
}
