/*
 * Sends log lines to a sink if one is set, and otherwise to stderr with the colour tags turned
 * into terminal codes or taken out. `ForConsole` does the conversion in one pass and keeps a stack
 * of the open colours.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine::Log {
namespace {

Sink currentSink;

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";

// Channels are clamped first, then scaled: 0.5 gives 128, and 1.5 gives 255.
std::string TerminalColor(const Color& color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("\x1b[38;2;{};{};{}m", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

void SetSink(Sink sink) { currentSink = std::move(sink); }

void Write(LogLevel level, std::string_view text) {
    // A sink gets the text with its tags still in it, and nothing goes to stderr.
    if (currentSink) return currentSink(level, text);
    const std::string line = fmt::format("[{}] {}\n", EnumName(level), ForConsole(text, stderr));
    std::fputs(line.c_str(), stderr);
}

std::string ForConsole(std::string_view text, std::FILE* stream) {
    return ForConsole(text, isatty(fileno(stream)) == 1);
}

std::string ForConsole(std::string_view text, bool isTerminal) {
    constexpr std::string_view Reset = "\x1b[0m";
    std::string plain;
    std::vector<std::string> open;  // The colours of the tags that are open, innermost last.
    while (!text.empty()) {
        // `npos` is the largest value, so the minimum is the nearer tag, or `npos` if there is
        // neither.
        const std::size_t tag = std::min(text.find(OpenTag), text.find(CloseTag));
        plain += text.substr(0, tag);
        if (tag == std::string_view::npos) break;
        text.remove_prefix(tag);

        if (text.starts_with(CloseTag)) {
            text.remove_prefix(CloseTag.size());
            if (open.empty()) continue;
            open.pop_back();
            // The terminal keeps no stack of colours, so the enclosing one has to be sent again.
            if (isTerminal) plain += open.empty() ? std::string(Reset) : open.back();
            continue;
        }
        const std::size_t end = text.find('>');
        const std::optional<Color> color = end == std::string_view::npos
                                               ? std::nullopt
                                               : Color::Parse(text.substr(OpenTag.size(), end - OpenTag.size()));
        // Not a colour after all: only the "<" is copied, and the scan goes on behind it, so the
        // rest shows as ordinary text.
        if (!color) {
            plain += text.front();
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(end + 1);
        open.push_back(TerminalColor(*color));
        if (isTerminal) plain += open.back();
    }
    // Tags left open must not colour what the terminal prints next.
    if (isTerminal && !open.empty()) plain += Reset;
    return plain;
}

void Failure(const Instance* culprit, const std::exception& exception) {
    Error(culprit ? fmt::format("{}: {}", culprit->Whereabouts(), exception.what()) : exception.what());
}

}  // namespace engine::Log
