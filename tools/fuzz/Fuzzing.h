#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

/// Each fuzzer defines this, and is called with one input after another.
void Try(std::string_view input);

inline void Require(bool holds, std::string_view claim) {
    if (holds) return;
    fmt::print(stderr, "Does not hold: {}\n", claim);
    std::abort();
}

/// A logged error counts as a crash.
// NOLINTNEXTLINE(misc-definitions-in-headers): a fuzzer is one source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using engine::LogLevel;
    engine::Log::SetSink([](LogLevel level, std::string_view text) { Require(level != LogLevel::Error, text); });
    Try({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
