/*
 * Does arithmetic, comparison and text conversion on amounts held as a mantissa and a power of
 * 1000. The two-argument constructor normalises, so the operators, `Parse` and `FromValueString`
 * hand back normal numbers, while fields filled through `Describe` stay raw; the operators
 * therefore bound or normalise the exponents they are given. Display texts go through
 * `DisplayText` and the shared decimal separator, whereas `ValueString` and `FromValueString` use
 * neither, which keeps saves independent of the locale.
 */
#include "foundation/core/BigNumberKVT.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/core/Static.h"

namespace NQExtension {

using namespace engine;

namespace {

// Indexed by the exponent, so 1.5 with exponent 2 reads "1.50M". From exponent 12 on,
// `DisplayText` writes a power of ten instead.
constexpr std::string_view suffixes[] = {"", "K", "M", "B", "T", "P", "E", "aa", "bb", "dd", "ee", "ff"};
constexpr double LargestMantissa = 999;

Static<char> decimalSeparator{'.'};

template <class Number>
int ThreeWay(Number a, Number b) {
    return (a > b) - (a < b);
}

/// None unless the whole text is one number.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const char* first = text.data();
    const char* last = first + text.size();
    // `from_chars` ignores the locale and takes neither leading blanks nor a plus sign. Comparing
    // `end` with `last` turns away trailing text, as in "12x".
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

std::string WholeText(double value) {
    return fmt::format("{:.0f}", std::nearbyint(value) + 0.0);  // The sum turns -0 into 0.
}

/// `fractionText` writes a mantissa that has a fraction.
template <class FractionText>
std::string DisplayText(BigNumberKVT number, FractionText fractionText) {
    // Without a positive exponent the amount shows no decimals: 12.6 reads "13".
    if (number.exponent <= 0) return WholeText(number.ToDouble());

    const bool isWhole = number.baseValue == std::trunc(number.baseValue);
    std::string mantissa = isWhole ? WholeText(number.baseValue) : fractionText(number.baseValue);
    std::ranges::replace(mantissa, '.', *decimalSeparator);
    if (number.exponent < std::ssize(suffixes)) return fmt::format("{0}{1}", mantissa, suffixes[number.exponent]);
    // A raw exponent can be any int, so the product is widened before it can overflow.
    return fmt::format("{0}e{1}", mantissa, 3LL * number.exponent);
}

/// Content may hold any exponent at all; this one can be added to another without overflowing.
int Bounded(int exponent) { return std::clamp(exponent, -BigNumberKVT::MaxExponent, BigNumberKVT::MaxExponent); }

}  // namespace

void BigNumberKVT::Describe(Fields<BigNumberKVT>& fields) {
    fields.Add("baseValue", &BigNumberKVT::baseValue).Add("exponent", &BigNumberKVT::exponent);
}

BigNumberKVT BigNumberKVT::FromJson(const Json& number) {
    // Checked here so that bad content raises a `ContentError` and not the constructor's
    // `std::invalid_argument`.
    if (number.AsNumber() < 0) throw ContentError("an amount cannot be negative");
    return BigNumberKVT(number.AsNumber());
}

// Only this form refuses negatives, so scaling by a negative factor throws. The two-argument form
// accepts them, and `operator-` relies on that.
BigNumberKVT::BigNumberKVT(double value) : BigNumberKVT(value, 0) {
    if (value < 0) throw std::invalid_argument("Số tiền không thể âm");
}

BigNumberKVT::BigNumberKVT(double baseValue, int exponent) : baseValue(baseValue), exponent(exponent) { Normalize(); }

BigNumberKVT BigNumberKVT::Clamp(BigNumberKVT value, BigNumberKVT min, BigNumberKVT max) {
    if (value < min) return min.Normalized();
    return (value > max ? max : value).Normalized();
}

BigNumberKVT BigNumberKVT::Parse(std::string_view text) {
    const std::size_t mark = text.find("E+");
    std::string digits(text.substr(0, mark));
    // Must come before the comma becomes a point, or the decimal point would be erased too.
    std::erase(digits, '.');  // Groups thousands.
    std::ranges::replace(digits, ',', '.');

    const auto mantissa = ReadNumber<float>(digits);
    const auto power = mark == std::string_view::npos ? std::nullopt : ReadNumber<int>(text.substr(mark + 2));
    if (!mantissa || !power) throw std::invalid_argument("Invalid: " + std::string(text));
    // Keeps one decimal and cuts off the rest: 1,59 becomes 15 tenths.
    const double tenths = std::trunc(*mantissa * 10);
    // For "1,5E+7", 15 tenths times 10 (7 % 3 is 1) over 10 gives 15, with exponent 7 / 3 = 2.
    return {tenths * std::pow(10.0, *power % 3) / 10, *power / 3};
}

std::optional<BigNumberKVT> BigNumberKVT::FromValueString(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const auto mantissa = ReadNumber<double>(text.substr(0, bar));
    const auto power = ReadNumber<int>(text.substr(bar + 1));
    // `from_chars` reads "inf" and "nan" as numbers, hence the test for finiteness. An exponent
    // beyond the limit is refused, not clamped.
    if (!mantissa || !power || !std::isfinite(*mantissa) || Bounded(*power) != *power) return std::nullopt;
    return BigNumberKVT(*mantissa, *power);
}

void BigNumberKVT::SetDecimalSeparator(char separator) { decimalSeparator = separator; }

void BigNumberKVT::Normalize() {
    if (baseValue == 0 || std::isnan(baseValue)) return void(*this = Zero());

    // Infinity goes straight past the limit: dividing it by 1000 would never shrink it. The clamp
    // also keeps the steps below from overflowing the exponent.
    exponent = std::isinf(baseValue) ? MaxExponent + 1 : std::clamp(exponent, -MaxExponent, MaxExponent + 1);
    // 1500000 with exponent 0 becomes 1.5 with exponent 2, and 0.5 with exponent 1 becomes 500
    // with exponent 0. Negative mantissas pass through both loops unscaled.
    for (; baseValue >= 1000 && exponent <= MaxExponent; ++exponent) baseValue /= 1000;
    for (; baseValue > 0 && baseValue < 1 && exponent > 0; --exponent) baseValue *= 1000;
    // Saturates at 999 with the largest exponent and keeps the sign.
    if (exponent > MaxExponent) {
        baseValue = std::copysign(LargestMantissa, baseValue);
        exponent = MaxExponent;
    }
}

void BigNumberKVT::RoundToInt() { baseValue = std::nearbyint(static_cast<float>(baseValue)); }

// The exponent decides first, so 1000 with exponent 0 ranks below 1 with exponent 1 although the
// amounts are equal. `operator<` normalises both sides before it calls this.
int BigNumberKVT::CompareTo(BigNumberKVT other) const {
    return exponent == other.exponent ? ThreeWay(baseValue, other.baseValue) : ThreeWay(exponent, other.exponent);
}

float BigNumberKVT::ToFloat() const {
    return static_cast<float>(baseValue) * std::pow(10.0f, 3 * static_cast<float>(exponent));
}

double BigNumberKVT::ToDouble() const { return baseValue * std::pow(1000.0, exponent); }

std::string BigNumberKVT::ToString() const {
    // The nudge rounds 1.005 up, as it reads, although the nearest double lies just below it.
    constexpr double Nudge = 1 + 1e-14;
    return DisplayText(*this,
                       [](double value) { return fmt::format("{:.2f}", std::round(value * 100 * Nudge) / 100); });
}

// Halves go to even and trailing zeros are dropped, unlike in `ToString`: 1.25K with one digit
// gives "1.2K".
std::string BigNumberKVT::RoundString(int digit) const {
    const double scale = std::pow(10.0, digit);
    return DisplayText(*this,
                       [scale](double value) { return fmt::format("{}", std::nearbyint(value * scale) / scale); });
}

std::string BigNumberKVT::ValueString() const { return fmt::format("{}|{}", baseValue, exponent); }

BigNumberKVT operator+(BigNumberKVT a, BigNumberKVT b) {
    a.Normalize();
    // Both exponents are bounded by now, so the gap cannot overflow. The smaller operand is scaled
    // to the larger exponent: 1.5K + 500 has a gap of 1 and gives 1.5 + 0.5 = 2K. Past a gap of
    // 102 the power is infinite and the smaller operand adds nothing.
    const int gap = a.exponent - Bounded(b.exponent);
    if (gap < 0) return {a.baseValue / std::pow(1000.0, -gap) + b.baseValue, b.exponent};
    return {a.baseValue + b.baseValue / std::pow(1000.0, gap), a.exponent};
}

BigNumberKVT operator-(BigNumberKVT a, BigNumberKVT b) { return a + BigNumberKVT(-b.baseValue, b.exponent); }

BigNumberKVT operator*(BigNumberKVT a, BigNumberKVT b) {
    return {a.baseValue * b.baseValue, Bounded(a.exponent) + Bounded(b.exponent)};
}

BigNumberKVT operator/(BigNumberKVT a, BigNumberKVT b) {
    if (b.IsZero()) return BigNumberKVT::Zero();
    // 1M / 2K gives 0.5 with exponent 1, which the constructor turns into 500 with exponent 0.
    return {a.baseValue / b.baseValue, Bounded(a.exponent) - Bounded(b.exponent)};
}

bool operator<(BigNumberKVT a, BigNumberKVT b) {
    const int signA = ThreeWay(a.baseValue, 0.0);
    const int signB = ThreeWay(b.baseValue, 0.0);
    // Differing signs settle it, and two zeros are equal whatever their exponents.
    if (signA != signB) return signA < signB;
    // Sizes are compared because normalising does not rescale negative mantissas. The sign then
    // flips the result: -2K against -1K gives -1 * 1, so -2K is less.
    const BigNumberKVT sizeA(std::abs(a.baseValue), a.exponent);
    const BigNumberKVT sizeB(std::abs(b.baseValue), b.exponent);
    return signA * sizeA.CompareTo(sizeB) < 0;
}

}  // namespace NQExtension
