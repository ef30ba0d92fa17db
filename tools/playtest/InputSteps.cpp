/*
 * Turns script lines about keys, taps, drags and fingers into calls on `InputFeed`, then steps the
 * playthrough so that the game gets frames in which to act on them. Constructing the static
 * `steps` enters the handlers in the table that the script runner searches. Places are worked out
 * before any input is fed, so a line that fails with a `StepFailure` over its target can be tried
 * again without leaving half a gesture behind.
 */
#include <algorithm>

#include "engine/input/InputFeed.h"
#include "engine/ui/HitTest.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Steps.h"

using namespace engine;

namespace playtest {
namespace {

// One ID is enough for all drags, since each goes from down to up within a single line.
constexpr InputFeed::Finger DragFinger = -1;

// Without a reachable point, this tells the reasons apart: no visible part means hidden, and
// otherwise whatever is hit at the centre of that part is named as the cover.
Vec2 PointOn(const SceneObject& object) {
    if (const std::optional<Vec2> point = HitTest::ReachablePoint(object)) return *point;
    const std::optional<Rect> visible = HitTest::VisibleRect(object);
    if (!visible) throw StepFailure(object.Path() + " is hidden");
    const Ref<SceneObject> cover = HitTest::ObjectAt(visible->Center());
    throw StepFailure(object.Path() + (cover ? " is covered by " + cover->Path() : " takes no fingers"));
}

/// Of what shows of it on the screen, a point given as in `Arguments::PointIn`.
Vec2 PointIn(const SceneObject& object, Arguments& arguments) {
    const std::optional<Rect> visible = HitTest::VisibleRect(object);
    if (!visible) throw StepFailure(object.Path() + " is hidden");
    return arguments.PointIn(*visible);
}

/// The rest of the line: a path, a point of what the path leads to, or a point of the screen.
Vec2 Target(Arguments& arguments) {
    // The number of words left picks the form: 1 is a path, 4 is a path, "at", X and Y, and any
    // other number is read as a point of the screen.
    if (arguments.Count() == 1) return PointOn(ObjectAt(arguments.Word()));
    if (arguments.Count() == 4) {
        const SceneObject& object = ObjectAt(arguments.Word());
        if (!arguments.Take("at")) throw UsageError("say \"at\" before the point of it");
        return PointIn(object, arguments);
    }
    return arguments.ScreenPoint();
}

void PressKey(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) throw UsageError("engine/input/Key.h has no key " + name);

    if (arguments.Take("down")) {
        InputFeed::KeyDown(*key);
    } else if (arguments.Take("up")) {
        InputFeed::KeyUp(*key);
    } else if (arguments.Take("press")) {
        InputFeed::KeyPress(*key);
        // A press gets two frames, this one and the one below; down and up get one.
        play.Step();
    } else {
        throw UsageError("say what the key does");
    }
    play.Step();
}

void Tap(Playthrough& play, Arguments& arguments) {
    // Outlives the line and even a relaunch, so `again` repeats the point and does not look for
    // the object anew. If `Target` throws, the previous point stays.
    static Vec2 last{0};
    last = arguments.Take("again") ? last : Target(arguments);
    InputFeed::Tap(last);
    play.Step(2);
}

void Drag(Playthrough& play, Arguments& arguments) {
    const Vec2 from = arguments.ScreenPoint();
    const Vec2 to = arguments.ScreenPoint();
    // At least one move, so that nothing is divided by zero and the finger reaches `to` even for 0
    // seconds. At 60 frames a second, 0.5 seconds make 30 moves, the 15th of them halfway.
    const int frames = std::max(1, play.FramesIn(arguments.Number()));
    InputFeed::FingerDown(DragFinger, from);
    play.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(DragFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        play.Step();
    }
    InputFeed::FingerUp(DragFinger);
    play.Step();
}

void MoveFinger(Playthrough& play, Arguments& arguments) {
    // The ID ties separate lines together: a finger put down by one line is moved or lifted by
    // later ones that give the same number.
    const auto finger = static_cast<InputFeed::Finger>(arguments.Number());
    if (arguments.Take("down")) {
        InputFeed::FingerDown(finger, Target(arguments));
    } else if (arguments.Take("move")) {
        InputFeed::FingerMove(finger, Target(arguments));
    } else if (arguments.Take("up")) {
        InputFeed::FingerUp(finger);
    } else {
        throw UsageError("say what the finger does");
    }
    play.Step();
}

void Type(Playthrough& play, Arguments& arguments) {
    InputFeed::Text(arguments.Word());
    play.Step();
}

const StepFamily steps{
    {"key", "NAME down|up|press", PressKey},
    {"tap", "PATH | PATH at X Y | X Y | again", Tap},
    {"drag", "X Y X Y SECONDS", Drag},
    {"finger", "ID down|move PATH | ID down|move PATH at X Y | ID down|move X Y | ID up", MoveFinger},
    {"type", "TEXT", Type},
};

}  // namespace
}  // namespace playtest
