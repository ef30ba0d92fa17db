#pragma once

#include <concepts>
#include <string>

#include "engine/core/DateTime.h"

namespace NQExtension::TimeConst {

inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;
inline constexpr int SECOND_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int MINUTES_PER_DAY = 1440;
inline constexpr int HOURS_PER_DAY = 24;

}  // namespace NQExtension::TimeConst

namespace NQExtension::DateTimeExtensionKVT {

/// Cuts off the fraction, and stops at some thirty years instead of overflowing.
int WholeSeconds(double seconds);

/// Whether `current` lies on a later calendar day, whatever the times of day.
bool IsDayAfter(engine::DateTime current, engine::DateTime compared);

/// "01:15", "61:40". Fractions of a second are cut off.
std::string ToMinuteFormat(int seconds);
std::string ToMinuteFormat(std::floating_point auto seconds) { return ToMinuteFormat(WholeSeconds(seconds)); }

/// "01:02:05"
std::string GetHourFormat(int seconds);
std::string GetHourFormat(std::floating_point auto seconds) { return GetHourFormat(WholeSeconds(seconds)); }

}  // namespace NQExtension::DateTimeExtensionKVT
