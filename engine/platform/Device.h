#pragma once

#include <string>
#include <string_view>

#include "engine/core/Application.h"

/// What the game asks of the device. With no visible window, a request is only noted.
namespace engine {

enum class HapticType { SoftImpact, MediumImpact };

namespace Haptics {

/// Rumbles the gamepads in use. A motor that can only buzz is left still.
void Play(HapticType type);
/// How often that kind has been played.
int PlayCount(HapticType type);

}  // namespace Haptics

namespace Device {

/// Of this machine, for `EngineOptions`.
DeviceFacts ReadFacts();
/// The folder for the player's files, made if need be. Throws `StartupError` if there can be none.
std::string FindDataFolder();
/// Tells the player why the game cannot run: on standard error, and in a box if there is a display.
void ShowFatalError(const std::string& message);

/// Whether the screen may dim while nobody touches it; at first it may.
bool CanScreenSleep();
void SetScreenSleep(bool allowed);

/// Opens a page in the browser. Anything but an http or https address is refused with a warning.
bool OpenUrl(std::string_view url);
/// Empty if none has been opened.
const std::string& LastOpenedUrl();

}  // namespace Device
}  // namespace engine
