/*
 * Runs a script line by line, looking up each step by its first word in a table that `StepFamily`
 * constructors fill. `RunLine` decides how often a step is attempted, and `Attempt` does it once
 * and adds the usage to a `UsageError`. Whatever exception gets out of a line ends the script.
 */
#include "tools/playtest/Steps.h"

#include <fmt/core.h>

#include <map>

namespace playtest {
namespace {

std::map<std::string_view, StepKind>& Kinds() {
    // Made on first use, because the static families of different source files are constructed in
    // no fixed order.
    static std::map<std::string_view, StepKind> kinds;
    return kinds;
}

// Takes the arguments by value: reading uses them up, and a repeated attempt needs them whole.
void Attempt(Playthrough& play, const StepKind& kind, Arguments arguments) {
    try {
        kind.run(play, arguments);
        arguments.End();
    } catch (const UsageError& error) {
        throw UsageError(fmt::format("{}; write: {} {}", error.what(), kind.name, kind.usage));
    }
}

void RunLine(Playthrough& play, Arguments line) {
    if (line.IsEmpty()) return;
    const auto found = Kinds().find(line.Word());
    if (found == Kinds().end()) throw UsageError("there is no such step. There are:\n" + StepUsage());
    const StepKind& kind = found->second;
    if (!kind.launches && !play.IsRunning()) throw UsageError("no game is running yet");

    if (const auto duration = line.TakeDuration()) {
        // It has to hold in each frame, from this one on.
        for (int framesLeft = play.FramesIn(*duration);; --framesLeft) {
            Attempt(play, kind, line);
            if (framesLeft <= 0) return;
            play.Step();
        }
    }
    // Without patience this is a single attempt. With half a second, a failing step is tried up to
    // 31 times before its last failure is passed on.
    for (int framesLeft = play.FramesIn(line.TakePatience().value_or(0));; --framesLeft) {
        try {
            return Attempt(play, kind, line);
        } catch (const StepFailure&) {
            if (framesLeft <= 0) throw;
        }
        play.Step();
    }
}

}  // namespace

StepFamily::StepFamily(std::initializer_list<StepKind> kinds) {
    // `emplace` keeps the first step of a name and ignores later ones.
    for (const StepKind& kind : kinds) Kinds().emplace(kind.name, kind);
}

std::string StepUsage() {
    std::string usage;
    for (const auto& [name, kind] : Kinds()) usage += fmt::format("  {} {}\n", name, kind.usage);
    return usage;
}

bool RunScript(Playthrough& play, std::istream& script, std::string_view name) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunLine(play, Arguments::Split(line));
            // Checked after each line, so that an error in the log is blamed on the line that was
            // running.
            if (play.ErrorCount() > 0) throw StepFailure("the game logged an error");
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}:{}: {}\n  failed at {:.2f} s: {}\n", name, number, line, play.Seconds(),
                       failure.what());
            return false;
        }
    }
    return true;
}

}  // namespace playtest
