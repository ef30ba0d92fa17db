#pragma once

#include <cstdint>

namespace engine {

/// A date and a time of day as a calendar and a wall clock show them. At first 0001-01-01 00:00.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

    /// The local time by the engine's clock.
    static DateTime Now();

    /// The stored form: the kind in the two top bits, and below them the ticks, which for a local date are UTC.
    std::int64_t ToBinary() const;
    /// A local date comes back in the present time zone. Ticks beyond the year 9999 give the earliest date.
    static DateTime FromBinary(std::int64_t binary);

    int Year() const;
    int Month() const;
    int Day() const;
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond; }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }

private:
    static DateTime FromTicks(std::int64_t ticks, Kind kind);

    std::int64_t ticks = 0;  ///< Tenths of microseconds since 0001-01-01 00:00.
    Kind kind = Kind::Unspecified;
};

}  // namespace engine
