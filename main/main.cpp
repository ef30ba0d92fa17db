/*
 * Starts the engine, provides the window, input, audio and backends, and runs the game. They are
 * provided before Start, and a StartupError from any step is shown to the user and ends in a
 * failure code.
 */
#include <cstdlib>

#include "backends/Backends.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

using namespace engine;

int main() {
    try {
        Engine game({.dataFolder = Device::FindDataFolder(), .device = Device::ReadFacts()});
        Provide<Window>();
        Provide<InputDevices>();
        Provide<AudioDevice>();
        backends::ProvideBuiltIn();
        game.Start("Main");
        game.Run();
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        Device::ShowFatalError(error.what());
        return EXIT_FAILURE;
    }
}
