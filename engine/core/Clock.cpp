/*
 * Takes real time from the system's clocks, and dates simulated time by the seconds slept.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

using namespace std::chrono;

double SystemClock::Seconds() const { return duration<double>(steady_clock::now().time_since_epoch()).count(); }

std::int64_t SystemClock::UnixMicroseconds() const {
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(double seconds) { std::this_thread::sleep_for(duration<double>(seconds)); }

std::int64_t SimulatedClock::UnixMicroseconds() const {
    // Rounded to the nearest microsecond: 1.5 seconds slept add 1,500,000 to the start.
    return startUnixSeconds * 1'000'000 + std::llround(elapsed * 1e6);
}

}  // namespace engine
