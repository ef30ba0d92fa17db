#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Instance;

enum class LogLevel { Info, Warning, Error };

/// The console. Each level takes a plain text, or a format and its arguments.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends the lines elsewhere than to standard error; an empty sink sends them there again.
void SetSink(Sink sink);
void Write(LogLevel level, std::string_view text);

/// The text with its `<color=#RRGGBB>` markup as terminal colours, or without it where the stream is no terminal.
std::string ForConsole(std::string_view text, std::FILE* stream);
std::string ForConsole(std::string_view text, bool isTerminal);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
/// Fails any test or play script that did not expect it.
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class A, class... Rest>
void Info(fmt::format_string<const A&, const Rest&...> format, const A& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class A, class... Rest>
void Warning(fmt::format_string<const A&, const Rest&...> format, const A& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class A, class... Rest>
void Error(fmt::format_string<const A&, const Rest&...> format, const A& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Logs an exception as an error that names the instance whose code threw it, if there is one.
void Failure(const Instance* culprit, const std::exception& exception);

}  // namespace Log

/// Runs game code on behalf of the engine: what it throws is logged, and the frame goes on. False if it threw.
template <class Action>
bool Guarded(const Instance* culprit, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& exception) {
        Log::Failure(culprit, exception);
        return false;
    }
}

}  // namespace engine
