/*
 * Checks a number held as baseValue times 1000 to the power of exponent: its texts, arithmetic,
 * order, limits and reading from content. Constructors and arithmetic bring the two fields into a
 * normal form, while fields written directly stay as they are. Most results are compared through
 * ValueString, which shows both fields and so reveals the form as well as the value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "foundation/core/BigNumberKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace NQExtension;
using Big = BigNumberKVT;

// Sets the fields past the constructor, which would turn 5000 into 5|1. This gives the
// unnormalised numbers that content can hold.
Big AsWritten(double baseValue, int exponent) {
    Big number;
    number.baseValue = baseValue;
    number.exponent = exponent;
    return number;
}

TEST(BigNumber, Formats) {
    // Ties round differently: the two-decimal display turns 1.125 into 1.13, while RoundString
    // takes the even neighbour, so 1.25 gives 1.2 and both 1.5 and 2.5 give 2. Rounding never
    // moves on to the next unit, so 999.999K shows as 1000.00K and not as 1M.
    const struct {
        Big number;
        const char *display, *oneDigit, *noDigit, *saved;
    } cases[] = {
        {Big(), "0", "0", "0", "0|0"},
        {Big(0.5), "0", "0", "0", "0.5|0"},
        {Big(999.5), "1000", "1000", "1000", "999.5|0"},
        {Big(1000), "1K", "1K", "1K", "1|1"},
        {Big(1040), "1.04K", "1K", "1K", "1.04|1"},
        {Big(1125), "1.13K", "1.1K", "1K", "1.125|1"},
        {Big(1250), "1.25K", "1.2K", "1K", "1.25|1"},
        {Big(1500), "1.50K", "1.5K", "2K", "1.5|1"},
        {Big(2500), "2.50K", "2.5K", "2K", "2.5|1"},
        {Big(999.999, 1), "1000.00K", "1000K", "1000K", "999.999|1"},
        {Big(5e6), "5M", "5M", "5M", "5|2"},
        {Big(0.5, 2), "500K", "500K", "500K", "500|1"},
        {Big(1, 9), "1dd", "1dd", "1dd", "1|9"},
        {Big(1, 11), "1ff", "1ff", "1ff", "1|11"},
        {Big(1, 12), "1e36", "1e36", "1e36", "1|12"},
        {Big(-5, 3), "-5B", "-5B", "-5B", "-5|3"},
        {Big(700, -1), "1", "1", "1", "700|-1"},
        {AsWritten(5000, 0), "5000", "5000", "5000", "5000|0"},
    };
    for (const auto& [number, display, oneDigit, noDigit, saved] : cases) {
        EXPECT_EQ(fmt::format("{}", number), display);
        EXPECT_EQ(number.RoundString(1), oneDigit);
        EXPECT_EQ(number.RoundString(0), noDigit);
        // The saved text is not rounded: 999.5 stays 999.5|0 where the other three show 1000.
        EXPECT_EQ(number.ValueString(), saved);
    }
}

TEST(BigNumber, Calculates) {
    // Terms are brought to one exponent before adding, in either order: 500 is 0.5 thousand, and
    // 0.5 + 2 = 2.5|1. Adding 1 to 1e18 changes nothing, as the difference is below the precision
    // of a double. Dividing by zero gives zero.
    const std::pair<Big, const char*> cases[] = {
        {Big(500) + Big(2000), "2.5|1"},
        {Big(2000) + Big(500), "2.5|1"},
        {Big(1e18) + Big(1), "1|6"},
        {Big(1000) - Big(2000), "-1|1"},
        {Big(1000) - Big(500), "500|0"},
        {Big(1000) - Big(1000), "0|0"},
        {Big(1000) * Big(1000), "1|2"},
        {Big(600) * 2.5f, "1.5|1"},
        {Big(1000) / Big(1e6), "1|-1"},
        {Big(7) / Big::Zero(), "0|0"},
        {Big(7) / 0.0f, "0|0"},
        {Big::Parse("1,59E+7"), "15|2"},
        {Big::Clamp(Big(9), Big(1), Big(5)), "5|0"},
        {Big::Clamp(Big(), Big(1), Big(5)), "1|0"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result.ValueString(), expected);
    // The quotient is 250 with exponent -1, and ToFloat applies the exponent: 250 / 1000 = 0.25.
    EXPECT_FLOAT_EQ((Big(250) / Big(1000)).ToFloat(), 0.25f);

    // A plain negative number is refused, yet negative values exist: subtraction yields them, and
    // so does the constructor that takes an exponent.
    EXPECT_THROW(Big(-1), std::invalid_argument);
    EXPECT_THROW(Big(1) * -1.0, std::invalid_argument);
    for (const char* text : {"15", "1E+2E+3", "xE+3"}) EXPECT_THROW(Big::Parse(text), std::invalid_argument);
}

TEST(BigNumber, ComparesByValueButRanksAsWritten) {
    // In plain numbers: -1000, -5, 0, 0.001, 999, 1200 and 1500. The 1200 has exponent 0, so
    // comparing exponents alone would not place it correctly.
    const Big ascending[] = {Big(-1, 1), Big(-5, 0), Big(), Big(1, -1), Big(999), AsWritten(1200, 0), Big(1500)};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_TRUE(ascending[i - 1] < ascending[i] && !(ascending[i - 1] >= ascending[i])) << i;
    }
    EXPECT_TRUE(AsWritten(1500, 0) <= Big(1500) && AsWritten(1500, 0) >= Big(1500));
    // CompareTo looks at the exponent as written, so 1500|0 ranks below 1.5|1 although the
    // operators call them equal.
    EXPECT_EQ(AsWritten(1500, 0).CompareTo(Big(1500)), -1);
}

TEST(BigNumber, StopsAtItsLimitInsteadOfHangingOrOverflowing) {
    // With the exponent at the top of int, adding exponents, carrying into the next unit or
    // subtracting INT_MIN would each overflow. Such results stop at 999|1000000.
    const Big huge = AsWritten(5, INT_MAX);
    for (const Big result :
         {Big(INFINITY), huge * huge, huge + huge, Big(1e300, INT_MAX), huge / AsWritten(1, INT_MIN)}) {
        EXPECT_EQ(result.ValueString(), "999|1000000");
    }
    EXPECT_TRUE(Big(NAN).IsZero());
}

using BigNumberInGame = EngineTest;

TEST_F(BigNumberInGame, OnlyDisplayTextsFollowTheLocale) {
    Big::SetDecimalSeparator(',');
    // ValueString keeps the point whatever the separator, so saved text does not depend on the
    // locale.
    EXPECT_EQ(Big(1500).ToString() + " " + Big(1500).RoundString(1) + " " + Big(1500).ValueString(),
              "1,50K 1,5K 1.5|1");
}

TEST_F(BigNumberInGame, ContentWritesANumberOrTheFields) {
    EXPECT_EQ(engine::FromJsonText<Big>("2500")->ValueString(), "2.5|1");
    // Written fields are taken as they stand, whereas a bare number is normalised. A bare negative
    // number gives an empty result instead of an exception.
    EXPECT_EQ(engine::FromJsonText<Big>(R"({"baseValue": 5000, "exponent": 1})")->ValueString(), "5000|1");
    EXPECT_FALSE(engine::FromJsonText<Big>("-1"));
}

}  // namespace
