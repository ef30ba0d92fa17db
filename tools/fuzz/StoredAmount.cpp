/*
 * Reads two amounts from the input, combines them by the four arithmetic operators, and checks
 * that the results stay finite, can be shown and load as they were stored.
 */
#include <cmath>

#include "foundation/core/BigNumberKVT.h"
#include "tools/fuzz/Fuzzing.h"

using NQExtension::BigNumberKVT;

namespace {

void ShowAndStore(BigNumberKVT amount) {
    Require(std::isfinite(amount.baseValue), "an amount is finite");
    Require(!amount.ToString().empty() && !amount.RoundString(1).empty(), "an amount can be shown");
    const auto loaded = BigNumberKVT::FromValueString(amount.ValueString());
    Require(loaded && loaded->CompareTo(amount) == 0, "an amount is loaded as it was stored");
}

}  // namespace

/// Two stored amounts, with a blank between them.
void Try(std::string_view input) {
    const std::size_t blank = input.find(' ');
    const auto a = BigNumberKVT::FromValueString(input.substr(0, blank));
    // Without a blank, find gives npos and npos + 1 wraps to 0, so both amounts are read from the
    // whole input.
    const auto b = BigNumberKVT::FromValueString(input.substr(blank + 1));
    if (!a || !b) return;
    Require(!(*a < *b && *b < *a), "amounts are ordered");
    for (const BigNumberKVT result : {*a, *a + *b, *a - *b, *a * *b, *a / *b}) ShowAndStore(result);
}
