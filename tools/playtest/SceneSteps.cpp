/*
 * Gives scripts the steps that launch a scene, let simulated time pass and save a screenshot, each
 * a thin call on the playthrough or on `Drawing`.
 */
#include <filesystem>

#include "engine/render/Drawing.h"
#include "tools/playtest/Steps.h"

using namespace engine;

namespace playtest {
namespace {

void OpenScene(Playthrough& play, Arguments& arguments) { play.Launch(arguments.Word()); }

void Wait(Playthrough& play, Arguments& arguments) { play.Advance(arguments.Number()); }

void Shot(Playthrough& play, Arguments& arguments) {
    std::filesystem::create_directories(play.options.outFolder);
    const std::string file = fmt::format("{}/{}.png", play.options.outFolder, arguments.Word());
    if (!Use<Drawing>().Screenshot(file)) throw StepFailure("could not write " + file);
}

const StepFamily steps{
    {.name = "scene", .usage = "NAME", .run = OpenScene, .launches = true},
    {"wait", "SECONDS", Wait},
    {"shot", "NAME", Shot},
};

}  // namespace
}  // namespace playtest
