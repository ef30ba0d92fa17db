#pragma once

#include <cstdint>

namespace engine {

/// Where the engine gets its time from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since any fixed moment; never goes back.
    virtual double Seconds() const = 0;
    /// Microseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UnixMicroseconds() const = 0;
    virtual void Sleep(double seconds) = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    std::int64_t UnixMicroseconds() const override;
    void Sleep(double seconds) override;
};

/// Moves only when it is slept on.
class SimulatedClock final : public Clock {
public:
    double Seconds() const override { return elapsed; }
    std::int64_t UnixMicroseconds() const override;
    void Sleep(double seconds) override { elapsed += seconds; }

    /// The date at second 0; at first noon UTC of 2026-01-15.
    std::int64_t startUnixSeconds = 1768478400;

private:
    double elapsed = 0;
};

}  // namespace engine
