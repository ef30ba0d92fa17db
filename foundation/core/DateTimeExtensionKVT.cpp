/*
 * Compares calendar days and formats durations, with the hour format built on top of the minute
 * format.
 */
#include "foundation/core/DateTimeExtensionKVT.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace NQExtension::DateTimeExtensionKVT {

using namespace TimeConst;

// Clamped before the cast, as converting a double outside the range of int is undefined.
int WholeSeconds(double seconds) { return static_cast<int>(std::clamp(seconds, -1e9, 1e9)); }

bool IsDayAfter(engine::DateTime current, engine::DateTime compared) {
    // Tuples compare year, then month, then day, so 1 January follows 31 December of the year
    // before.
    const auto dayOf = [](engine::DateTime date) { return std::tuple(date.Year(), date.Month(), date.Day()); };
    return dayOf(current) > dayOf(compared);
}

std::string ToMinuteFormat(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / SECOND_PER_MINUTE, seconds % SECOND_PER_MINUTE);
}

std::string GetHourFormat(int seconds) {
    // Hours do not wrap into days: 90000 seconds read "25:00:00".
    return fmt::format("{:02}:{}", seconds / SECONDS_PER_HOUR, ToMinuteFormat(seconds % SECONDS_PER_HOUR));
}

}  // namespace NQExtension::DateTimeExtensionKVT
