/*
 * Converts the text of a remote value strictly: a text that does not read as a whole gives none,
 * not a partial result.
 */
#include "services/remoteconfig/IRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace API::inline RemoteConfig {
namespace {

template <class Number>
std::optional<Number> ReadWhole(const std::string& text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not belong, so "12abc" yields 12 but ends
    // early and gives none.
    return read.ec == std::errc{} && read.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<bool> ConfigValue::AsBool() const {
    std::string word = Text;
    // The parameter is unsigned because `tolower` is undefined for negative characters.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::AsLong() const {
    // "12.0" counts as 12, while "12.5" and "12.00" give none.
    return ReadWhole<std::int64_t>(Text.ends_with(".0") ? Text.substr(0, Text.size() - 2) : Text);
}

std::optional<double> ConfigValue::AsDouble() const {
    const std::optional<double> number = ReadWhole<double>(Text);
    // The parser also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace API::inline RemoteConfig
