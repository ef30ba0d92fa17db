#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

using namespace engine;

int main() {
    try {
        Engine game({.dataFolder = Device::FindDataFolder(), .device = Device::ReadFacts()});
        Provide<Window>();
        game.Start("Samples/Showcase");
        game.Run();
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        Device::ShowFatalError(error.what());
        return EXIT_FAILURE;
    }
}
