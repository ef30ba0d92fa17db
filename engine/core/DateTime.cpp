/*
 * Converts between calendar dates, ticks since the year 1 and a stored 64-bit number that also
 * carries the kind. A local date holds local ticks in memory but UTC ticks when stored, so the
 * zone offset is taken off on the way out and added on the way in.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t TicksPerDay = SecondsPerDay * DateTime::TicksPerSecond;
// The days from 0001-01-01 to 1970-01-01: 1969 years of 365 days and 477 leap days.
constexpr std::int64_t UnixEpochDays = 719162;
constexpr std::int64_t UnixEpochTicks = UnixEpochDays * TicksPerDay;
constexpr std::int64_t EndOfYear9999 = 3652059 * TicksPerDay;
constexpr int KindShift = 62;
// The last tick of the year 9999 is about 3.16e18, below 2 to the power of 62, so valid ticks
// leave the kind bits free.
constexpr std::uint64_t TickBits = (std::uint64_t{1} << KindShift) - 1;

/// What the local clock is ahead of UTC at that moment.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    const std::time_t moment = (utcTicks - UnixEpochTicks) / DateTime::TicksPerSecond;
    std::tm local{};
    return localtime_r(&moment, &local) ? local.tm_gmtoff * DateTime::TicksPerSecond : 0;
}

std::chrono::year_month_day Calendar(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TicksPerDay - UnixEpochDays));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : kind(kind) {
    // A day past the end of its month runs on into the next, so 31 April becomes 1 May. The month
    // itself must be from 1 to 12.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const std::int64_t days = date.time_since_epoch().count() + UnixEpochDays;
    ticks = (days * SecondsPerDay + hour * 3600 + minute * 60 + second) * TicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, Kind kind) {
    DateTime date;
    date.ticks = ticks >= 0 && ticks < EndOfYear9999 ? ticks : 0;
    date.kind = kind;
    return date;
}

DateTime DateTime::Now() {
    // A microsecond is ten ticks.
    const std::int64_t utc = UnixEpochTicks + CurrentOptions().clock->UnixMicroseconds() * 10;
    return FromTicks(utc + ZoneOffset(utc), Kind::Local);
}

std::int64_t DateTime::ToBinary() const {
    // The offset belongs to a UTC moment, which is what is being sought: a first guess finds the right one.
    const std::int64_t stored = kind == Kind::Local ? ticks - ZoneOffset(ticks - ZoneOffset(ticks)) : ticks;
    const std::uint64_t kindBits = static_cast<std::uint64_t>(kind) << KindShift;
    // The mask keeps a negative value, which an early local date gives in a zone ahead of UTC, out
    // of the kind bits.
    return static_cast<std::int64_t>(kindBits | (static_cast<std::uint64_t>(stored) & TickBits));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto stored = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & TickBits);
    const std::uint64_t kindBits = static_cast<std::uint64_t>(binary) >> KindShift;
    // 0 and 1 are Unspecified and Utc, whose ticks are stored unchanged. Both 2 and 3 are read as
    // local.
    if (kindBits < 2) return FromTicks(stored, static_cast<Kind>(kindBits));
    return FromTicks(stored + ZoneOffset(stored), Kind::Local);
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day())); }

}  // namespace engine
