#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Ref.h"

namespace engine::Log {
namespace {
Sink currentSink;
}

void SetSink(Sink sink) { currentSink = std::move(sink); }

void Write(LogLevel level, std::string_view text) {
    if (currentSink) return currentSink(level, text);
    const std::string line = fmt::format("[{}] {}\n", EnumName(level), text);
    std::fputs(line.c_str(), stderr);
}

void Failure(const Instance* culprit, const std::exception& exception) {
    Error(culprit ? fmt::format("{}: {}", culprit->Whereabouts(), exception.what()) : exception.what());
}

}  // namespace engine::Log
