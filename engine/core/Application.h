#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

template <class... Args>
class Event;

struct DeviceFacts {
    int memoryMb = 8192;
    int cores = 8;
    int refreshRate = 60;  ///< Frames a second.
    bool isTablet = false;
};

/// The running program and the device it runs on.
namespace Application {

inline constexpr std::string_view ProductName = "Zorblet Heist";
inline constexpr std::string_view Identifier = "zorblet-heist";

const DeviceFacts& Device();
/// Where the player's files lie; empty if nothing is to be saved.
const std::string& DataFolder();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Holds game frames still, as a phone does behind a full-screen ad, until every holder has resumed.
/// Components hear of it through `OnPause`.
void Suspend();
void Resume();
bool IsSuspended();

/// Ends the loop after this frame.
void Quit();

}  // namespace Application

/// The surface that is drawn on, in pixels from its lower left corner. It has a size also with no window.
namespace Screen {

/// At least 1 by 1.
Int2 Size();
/// The part that no notch or rounded corner hides.
Rect SafeArea();

/// Makes the whole of the new size safe.
void Resize(Int2 size);
void SetSafeArea(Rect area);
/// Raised by `Resize`.
Event<>& OnResized();

}  // namespace Screen

/// A function that runs once the first scene is created, before any `OnStart`: `const StartupHook hook{Greet};`
struct StartupHook {
    explicit StartupHook(void (*function)());
};

}  // namespace engine
