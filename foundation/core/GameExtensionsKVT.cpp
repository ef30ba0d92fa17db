/*
 * Prepares the game at start-up and offers a few small helpers. The hook runs `OnGameStart`, which
 * sets the frame rate, keeps the screen awake, passes the user's decimal separator to
 * `BigNumberKVT` and then updates the login records. `IsFirstSessionInDay` is filled by that last
 * step, so it has to run before the flag is read.
 */
#include "foundation/core/GameExtensionsKVT.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "foundation/core/NQLogger.h"
#include "foundation/core/PlayerDatas.h"

namespace NQExtension::GameExtensionsKVT {

using namespace engine;

namespace {

const StartupHook hook{OnGameStart};

char UserDecimalSeparator() {
    try {
        // The empty name selects the locale of the user's environment.
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';  // The environment names a locale that is not installed.
    }
}

}  // namespace

void OnGameStart() {
    NQLogger::Log("NQExtension init game", colors::Green);
    SetMobileFPS();
    Device::SetScreenSleep(false);
    BigNumberKVT::SetDecimalSeparator(UserDecimalSeparator());
    CheckFirstSession();
}

void SetMobileFPS() { Application::SetTargetFrameRate(Application::Device().refreshRate); }

void CheckFirstSession() {
    const DateTime now = DateTime::Now();
    // The previous login must be read before it is overwritten below, or no session would count as
    // the first of its day.
    IsFirstSessionInDay = DateTimeExtensionKVT::IsDayAfter(now, PlayerDatas::LastTimeLogin());
    if (*IsFirstSessionInDay) PlayerDatas::SetDayLogin(PlayerDatas::DayLogin() + 1);
    PlayerDatas::SetLastTimeLogin(now);
}

std::string ProductNameSimplified() {
    std::string name(Application::ProductName);
    // Taken as `unsigned char` because `std::tolower` is undefined for negative values other than
    // EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return c == ' ' ? '_' : std::tolower(c); });
    return name;
}

float GetTotalSquareMagnitude(const EdgeCollider2D& edge) {
    float total = 0;
    // Starts at the second point, so fewer than two points give 0. The points (0,0), (3,4), (3,6)
    // give 25 + 4 = 29.
    for (std::size_t i = 1; i < edge.points.size(); ++i) total += SqrLength(edge.points[i] - edge.points[i - 1]);
    return total;
}

}  // namespace NQExtension::GameExtensionsKVT
