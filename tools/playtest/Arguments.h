#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace playtest {

/// The script or the command line is badly written.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<double> ParseNumber(std::string_view text);

/// The words of a line, taken one by one. Whatever is missing or of the wrong kind throws `UsageError`.
class Arguments {
public:
    explicit Arguments(std::deque<std::string> words) : words(std::move(words)) {}
    /// Splits at blanks, except within double quotes, and stops at a word that begins with '#'.
    static Arguments Split(std::string_view line);

    std::size_t Count() const { return words.size(); }
    bool IsEmpty() const { return words.empty(); }

    std::string Word();
    double Number();
    /// Two lengths from the screen's lower left corner, each in pixels or as a percentage.
    engine::Vec2 ScreenPoint();
    /// Two lengths from the area's lower left corner, each in pixels or as a percentage of its side.
    engine::Vec2 PointIn(engine::Rect area);
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    /// Takes a closing "within N" or "within N seconds".
    std::optional<double> TakePatience();
    /// Takes a closing "throughout N" or "throughout N seconds".
    std::optional<double> TakeDuration();
    /// Throws if words are left over.
    void End() const;

private:
    float Length(float whole);
    std::optional<double> TakeSeconds(std::string_view word);

    std::deque<std::string> words;
};

}  // namespace playtest
