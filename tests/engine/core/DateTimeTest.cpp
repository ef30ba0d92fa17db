/*
 * Checks the 64-bit stored form of dates and how local time passes through it. The time zone is
 * switched through the process environment, which the fixture clears again after each test.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/DateTime.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class Dates : public EngineTest {
protected:
    ~Dates() override {
        unsetenv("TZ");
        tzset();
    }

    static void MoveTo(const char* zone) {
        // The C library reads TZ again when tzset() is called, so both calls are needed.
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(Dates, TheStoredFormHoldsTheKindAboveTheTicks) {
    EXPECT_EQ(DateTime().ToBinary(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).ToBinary(), 621355968000000000);
    // The UTC kind adds 2^62, or 4611686018427387904, to the same ticks.
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc).ToBinary(), 5233041986427387904);
    // All 62 tick bits set lie beyond the last date, so the default date comes back.
    EXPECT_EQ(DateTime::FromBinary(0x3fffffffffffffff), DateTime());
}

TEST_F(Dates, ALocalDateIsStoredAsUtcAndReadInThePresentZone) {
    // POSIX zones count westwards, so "EAST-13" is 13 hours ahead of UTC. There 01:00 is noon UTC
    // on the day before, which reads as 07:00 under "WEST+5".
    MoveTo("EAST-13");
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now, DateTime(2026, 1, 16, 1));
    EXPECT_EQ(now.Day(), 16);
    const std::int64_t stored = now.ToBinary();
    MoveTo("WEST+5");
    EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2026, 1, 15, 7));
}

}  // namespace
