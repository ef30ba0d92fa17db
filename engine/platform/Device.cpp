/*
 * Asks SDL for what the game needs of the machine: its hardware facts, a data folder, an error
 * box, rumble, screen sleep and web pages. Rumble, sleep and page requests are kept in one shared
 * record, and reach the device only while a window is visible, so their getters answer the same
 * way without one.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

/// The diagonal from which a touch screen is a tablet's.
constexpr float TabletInches = 6.9f;

// The counts are indexed by the value of `HapticType`, so its values must run from zero without
// gaps.
struct Requests : System {
    std::array<int, EnumNames<HapticType>.size()> haptics{};
    bool canScreenSleep = true;
    std::string lastUrl;
};

bool HasVisibleWindow() {
    const Window* window = FindSystem<Window>();
    return window && window->IsVisible();
}

bool IsWebAddress(std::string_view url) {
    const auto beginsWith = [url](std::string_view scheme) {
        const auto lower = [](unsigned char c) { return SDL_tolower(c); };
        return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    };
    // Taken as unsigned, the bytes of UTF-8 letters lie above the space; as signed ones they would
    // be negative and count as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return (beginsWith("http://") || beginsWith("https://")) && std::ranges::none_of(url, isControl);
}

void ReadDisplay(DeviceFacts& facts) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return;
    if (mode.refresh_rate > 0) facts.refreshRate = mode.refresh_rate;
    float dotsPerInch = 0;
    // Without a touch device the density is not even asked for, so a large desktop monitor is no
    // tablet. A touch screen of 2048 by 1536 at 264 dots per inch has a diagonal of 2560 dots, or
    // 9.7 inches, and is one.
    if (SDL_GetNumTouchDevices() > 0 && SDL_GetDisplayDPI(0, &dotsPerInch, nullptr, nullptr) == 0 && dotsPerInch > 0) {
        facts.isTablet = glm::length(Vec2(mode.w, mode.h)) / dotsPerInch >= TabletInches;
    }
}

}  // namespace

void Haptics::Play(HapticType type) {
    // Counted before the checks, so a play counts even if nothing can rumble.
    ++Use<Requests>().haptics[static_cast<std::size_t>(type)];
    if (!HasVisibleWindow() || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    const bool isSoft = type == HapticType::SoftImpact;
    const Uint16 strength = isSoft ? 0x4000 : 0x9000;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // SDL finds only gamepads that have been opened; for other devices this is null, and they
        // are passed over.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_GameControllerRumble(pad, strength, strength, isSoft ? 50 : 90);
        }
    }
}

int Haptics::PlayCount(HapticType type) { return Use<Requests>().haptics[static_cast<std::size_t>(type)]; }

DeviceFacts Device::ReadFacts() {
    DeviceFacts facts{.memoryMb = SDL_GetSystemRAM(), .cores = SDL_GetCPUCount()};
    // SDL counts the starts of a subsystem, so the matching quit leaves video running for anyone
    // else who started it. If there is no display, memory and cores are still reported.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        ReadDisplay(facts);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return facts;
}

std::string Device::FindDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(
        SDL_GetPrefPath("", std::string(Application::Identifier).c_str()), SDL_free);
    if (!path) throw StartupError(fmt::format("There is no folder to keep the save in: {}", SDL_GetError()));
    // As other folders are named: without the separator that SDL leaves at the end.
    std::string folder = path.get();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void Device::ShowFatalError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    // A box that nobody can see would wait for ever.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetHint(SDL_HINT_VIDEODRIVER)) == "offscreen") return;
    // SDL can show this box even before it has been initialised, so it serves for failures at
    // startup too.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(Application::ProductName).c_str(), message.c_str(),
                             nullptr);
}

bool Device::CanScreenSleep() { return Use<Requests>().canScreenSleep; }

void Device::SetScreenSleep(bool allowed) {
    Use<Requests>().canScreenSleep = allowed;
    if (HasVisibleWindow()) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" is no http or https address, and is not opened", url);
        return false;
    }
    // With no visible window nothing is launched, yet the request is noted and counts as opened. A
    // failed launch leaves the last address as it was.
    if (HasVisibleWindow() && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("{} could not be opened: {}", url, SDL_GetError());
        return false;
    }
    Use<Requests>().lastUrl = url;
    return true;
}

const std::string& Device::LastOpenedUrl() { return Use<Requests>().lastUrl; }

}  // namespace engine
