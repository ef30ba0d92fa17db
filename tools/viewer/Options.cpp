/*
 * Turns the viewer's arguments into an Options value. Parse walks them from left to right, keeps
 * plain words as paths and hands each option with its value to Set, which finds the field by name.
 * Numeric values all go through Numbers, which checks how many there are. An option that is not
 * given keeps the struct's default, and one that is given twice keeps the last value, except for
 * materials, which add up.
 */
#include "tools/viewer/Options.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

using namespace engine;

const char* const Options::Usage = R"(usage: viewer [OPTION...] PATH...
Draws a scene (Scenes/...), or a sheet of templates, models and sprites, into a PNG. A path that ends in * stands for
all that begin so, also within a file of assets: 'Models/Props/*', 'Models/Trees#*'.
  --out FILE         where to write; view.png
  --size WxH         of the picture, or of each cell of a sheet
  --from X,Y,Z       puts the camera there, and shows all the paths together
  --to X,Y,Z         what that camera looks at; the origin
  --fov DEGREES      its field of view; 60
  --yaw A,B,...      a cell for each side to look from: 0 faces a model's front (+Z); 30
  --pitch DEGREES    how far a sheet's camera looks down; 18
  --material PATH    draws every model with it; repeat it, or use *, for a cell each
  --light TEMPLATE   the sun and air for all but scenes; Templates/Environment/Daylight
  --seconds S        runs that long first
  --quality 0|1      1
  --gizmos on|off    off
  --time FRAMES      also draws that many frames, and prints what they cost
)";

namespace {

/// A `count` of 0 takes any number of them.
std::vector<float> Numbers(std::string text, std::size_t count) {
    // With both separators turned into spaces, one reader serves 1280x720 and 0,90,180. The error
    // message below shows the text with these spaces.
    std::ranges::replace_if(text, [](char c) { return c == ',' || c == 'x'; }, ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // The loop ends at the first thing that is no number. If that is before the end of the text,
    // as at the semicolon in 30;40, eof is not set and the value is refused.
    if (!stream.eof() || numbers.empty() || (count > 0 && numbers.size() != count)) {
        throw std::invalid_argument("cannot read the numbers \"" + text + "\"");
    }
    return numbers;
}

float Number(const std::string& text) { return Numbers(text, 1).front(); }

Vec3 Point(const std::string& text) {
    const std::vector<float> numbers = Numbers(text, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Int2 Size(const std::string& text) {
    const std::vector<float> numbers = Numbers(text, 2);
    // Clamped while still floating point, so that a huge number is in range before it becomes an
    // int: 0x9000 gives 1x4096.
    return glm::clamp(Vec2(numbers[0], numbers[1]), 1.0f, 4096.0f);
}

void Set(Options& options, const std::string& name, const std::string& value) {
    // The cast to void drops the assignment's result, so that a function without a value can
    // return it and skip the other tests.
    if (name == "--out") return void(options.out = value);
    if (name == "--size") return void(options.size = Size(value));
    if (name == "--from") return void(options.from = Point(value));
    if (name == "--to") return void(options.to = Point(value));
    if (name == "--fov") return void(options.fieldOfView = Number(value));
    if (name == "--yaw") return void(options.yaws = Numbers(value, 0));
    if (name == "--pitch") return void(options.pitch = Number(value));
    if (name == "--material") return options.materials.push_back(value);
    if (name == "--light") return void(options.light = value);
    if (name == "--seconds") return void(options.seconds = Number(value));
    if (name == "--quality") return void(options.quality = static_cast<int>(Number(value)));
    if (name == "--gizmos") return void(options.gizmos = value == "on");
    if (name == "--time") return void(options.timedFrames = static_cast<int>(Number(value)));
    throw std::invalid_argument("unknown option " + name);
}

}  // namespace

Options Options::Parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (!argument.starts_with("--")) {
            options.paths.push_back(argument);
        } else if (++i < arguments.size()) {
            Set(options, argument, arguments[i]);
        } else {
            throw std::invalid_argument(argument + " needs a value");
        }
    }
    // Studio looks at the first path without a test, so there has to be one.
    if (options.paths.empty()) throw std::invalid_argument("nothing to show");
    return options;
}
