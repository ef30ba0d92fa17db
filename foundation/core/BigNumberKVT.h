#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace NQExtension {

/// An amount that may outgrow a machine number: `baseValue` times 1000 to the power of `exponent`.
/// Constructors and arithmetic give the normal form. Content writes a plain number, or the two fields, which are
/// then taken as they are.
struct BigNumberKVT {
    /// Exponents stop here, in both directions, instead of overflowing.
    static constexpr int MaxExponent = 1'000'000;

    static void Describe(engine::Fields<BigNumberKVT>& fields);
    static BigNumberKVT FromJson(const engine::Json& number);

    BigNumberKVT() = default;
    /// Throws `std::invalid_argument` for a negative value.
    explicit BigNumberKVT(double value);
    BigNumberKVT(double baseValue, int exponent);

    static BigNumberKVT Zero() { return {}; }
    static BigNumberKVT Clamp(BigNumberKVT value, BigNumberKVT min, BigNumberKVT max);
    /// Reads "1,5E+7", in which a comma marks the decimals. Throws `std::invalid_argument`.
    static BigNumberKVT Parse(std::string_view text);
    /// Reads a `ValueString`. None if it is malformed, not finite or out of range.
    static std::optional<BigNumberKVT> FromValueString(std::string_view text);
    /// For display texts only. The start-up hook sets that of the user's locale.
    static void SetDecimalSeparator(char separator);

    /// Brings a positive mantissa below 1000, and up to 1 while the exponent is positive.
    void Normalize();
    BigNumberKVT Normalized() const { return {baseValue, exponent}; }
    /// Rounds the mantissa, halves to even.
    void RoundToInt();

    bool IsZero() const { return baseValue == 0; }
    /// -1, 0 or 1: by exponent and then mantissa, without normalising.
    int CompareTo(BigNumberKVT other) const;
    float ToFloat() const;
    double ToDouble() const;

    /// "999", "1.50K", "5M", "1e36"
    std::string ToString() const;
    /// With at most that many decimals: "1.5K".
    std::string RoundString(int digit) const;
    /// The save text, the same in every locale: "1.5|1".
    std::string ValueString() const;

    double baseValue = 0;
    int exponent = 0;
};

BigNumberKVT operator+(BigNumberKVT a, BigNumberKVT b);
BigNumberKVT operator-(BigNumberKVT a, BigNumberKVT b);
BigNumberKVT operator*(BigNumberKVT a, BigNumberKVT b);
/// A divisor of zero gives zero.
BigNumberKVT operator/(BigNumberKVT a, BigNumberKVT b);
inline BigNumberKVT operator*(BigNumberKVT a, double factor) { return a * BigNumberKVT(factor); }
inline BigNumberKVT operator/(BigNumberKVT a, double divisor) { return a / BigNumberKVT(divisor); }
inline BigNumberKVT& operator+=(BigNumberKVT& a, BigNumberKVT b) { return a = a + b; }
inline BigNumberKVT& operator-=(BigNumberKVT& a, BigNumberKVT b) { return a = a - b; }

bool operator<(BigNumberKVT a, BigNumberKVT b);
inline bool operator>(BigNumberKVT a, BigNumberKVT b) { return b < a; }
inline bool operator<=(BigNumberKVT a, BigNumberKVT b) { return !(b < a); }
inline bool operator>=(BigNumberKVT a, BigNumberKVT b) { return !(a < b); }

}  // namespace NQExtension

/// Formats as its display text.
template <>
struct fmt::formatter<NQExtension::BigNumberKVT> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const NQExtension::BigNumberKVT& number, format_context& context) const {
        auto out = context.out();
        for (const char c : number.ToString()) *out++ = c;
        return out;
    }
};
