/*
 * Cuts a script line into words and hands them out as text, numbers or lengths. Words come off the
 * front in the order in which they are asked for; a closing time clause comes off the back
 * instead, whatever still stands before it. A word is removed as it is taken, so End can tell
 * whether some were left over.
 */
#include "tools/playtest/Arguments.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/core/Application.h"

namespace playtest {
namespace {

double RequireNumber(const std::string& word) {
    const std::optional<double> number = ParseNumber(word);
    if (!number) throw UsageError("\"" + word + "\" is not a number");
    return *number;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the word: "12px" stops at the p and is refused. The text "inf" does
    // parse, and falls to the check for a finite value.
    const bool isWhole = error == std::errc{} && end == text.data() + text.size();
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

Arguments Arguments::Split(std::string_view line) {
    std::deque<std::string> words;
    std::istringstream stream{std::string(line)};
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) throw UsageError("a quote is not closed");
    }
    return Arguments(std::move(words));
}

std::string Arguments::Word() {
    if (words.empty()) throw UsageError("a word is missing");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

double Arguments::Number() { return RequireNumber(Word()); }

float Arguments::Length(float whole) {
    std::string word = Word();
    if (!word.ends_with('%')) return static_cast<float>(RequireNumber(word));
    word.pop_back();
    return static_cast<float>(RequireNumber(word)) * whole / 100;
}

engine::Vec2 Arguments::ScreenPoint() { return PointIn({engine::Vec2(0), engine::Vec2(engine::Screen::Size())}); }

engine::Vec2 Arguments::PointIn(engine::Rect area) {
    // The first length is taken in a statement of its own, since the order in which a call's
    // arguments are evaluated is unspecified and x must come off first.
    const float x = Length(area.size.x);
    return area.min + engine::Vec2(x, Length(area.size.y));
}

bool Arguments::Take(std::string_view word) {
    if (words.empty() || words.front() != word) return false;
    words.pop_front();
    return true;
}

std::optional<double> Arguments::TakePatience() { return TakeSeconds("within"); }

std::optional<double> Arguments::TakeDuration() { return TakeSeconds("throughout"); }

std::optional<double> Arguments::TakeSeconds(std::string_view word) {
    // In "within 5 seconds" the keyword is third from the end, in "within 5" second.
    const std::size_t length = !words.empty() && words.back() == "seconds" ? 3 : 2;
    if (words.size() < length || words[words.size() - length] != word) return std::nullopt;
    const double seconds = RequireNumber(words[words.size() - length + 1]);
    words.resize(words.size() - length);
    return seconds;
}

void Arguments::End() const {
    if (!words.empty()) throw UsageError("\"" + words.front() + "\" is a word too many");
}

}  // namespace playtest
