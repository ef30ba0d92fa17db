/*
 * Plays one script of steps against the game and reports the outcome as a line of JSON and as an
 * exit code. The arguments are read strictly in order, options first and then the script's name,
 * before any game object is made. The script then runs, the game quits, and only then are the
 * figures printed. The exit code is EXIT_SUCCESS if the script passed and no error was counted,
 * EXIT_FAILURE if not, and 2 if an exception got out, which also prints the usage.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/scene/Scenes.h"
#include "tools/playtest/Process.h"
#include "tools/playtest/Steps.h"

using namespace engine;
using namespace playtest;

namespace {

Int2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an x, cross is npos and npos + 1 wraps to 0, so both halves are the whole text and
    // substr does not throw.
    const Vec2 size{ParseNumber(text.substr(0, cross)).value_or(0), ParseNumber(text.substr(cross + 1)).value_or(0)};
    if (cross == std::string_view::npos || size.x < 1 || size.y < 1) throw UsageError("a size is written 1280x720");
    return size;
}

/// Leaves the script's name.
Options TakeOptions(Arguments& arguments) {
    Options options;
    // The last argument is left alone even if it looks like an option.
    while (arguments.Count() > 1) {
        if (arguments.Take("--save")) {
            options.saveFolder = arguments.Word();
        } else if (arguments.Take("--out")) {
            options.outFolder = arguments.Word();
        } else if (arguments.Take("--seed")) {
            options.seed = static_cast<std::int64_t>(arguments.Number());
        } else if (arguments.Take("--size")) {
            options.size = ParseSize(arguments.Word());
        } else if (arguments.Take("--fps")) {
            const double rate = arguments.Number();
            // Written as a negation so that NaN, which fails each comparison, is refused too.
            if (!(rate >= 1 && rate <= 1000)) throw UsageError("--fps takes a number of frames a second, 1 to 1000");
            options.framesPerSecond = static_cast<int>(rate);
        } else if (arguments.Take("--verbose")) {
            options.verbose = true;
        } else {
            throw UsageError(arguments.Word() + " is no option");
        }
    }
    return options;
}

bool Play(Arguments arguments) {
    const SystemClock wall;
    const double start = wall.Seconds();
    Options options = TakeOptions(arguments);
    const std::string name = arguments.Word();
    std::ifstream file(name);
    if (name != "-" && !std::filesystem::is_regular_file(name)) throw UsageError("there is no script " + name);

    // Declared before play, so that it is destroyed after it.
    const ScratchFolder scratch;
    if (options.saveFolder.empty()) options.saveFolder = scratch.path;
    std::filesystem::create_directories(options.saveFolder);

    Playthrough play(std::move(options));
    const bool passed = RunScript(play, name == "-" ? std::cin : file, name);
    // Has to be read before Quit, while the game still has its objects.
    const std::size_t objects = play.IsRunning() ? Scenes::ObjectCount() : 0;
    play.Quit();
    fmt::print(
        R"({{"game_seconds": {:.2f}, "wall_seconds": {:.2f}, "errors": {}, "live_objects": {}, "peak_rss_mb": {:.1f}}})"
        "\n",
        play.Seconds(), wall.Seconds() - start, play.ErrorCount(), objects, PeakMegabytes());
    return passed && play.ErrorCount() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Play(Arguments({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(
            stderr,
            "{}\nusage: playtest [--save DIR] [--seed N] [--size WxH] [--fps N] [--out DIR] [--verbose] SCRIPT\n{}",
            error.what(), StepUsage());
        return 2;
    }
}
