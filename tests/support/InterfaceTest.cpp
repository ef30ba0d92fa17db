/*
 * Plays a user's fingers on the interface and looks at what is on screen. Each press, move and
 * release is fed in and followed by one frame, so the engine sees them one at a time; `Tap` and
 * `Drag` are built from these.
 */
#include "tests/support/InterfaceTest.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/HitTest.h"

using namespace engine;

namespace {

/// Leaves the low numbers to a test that holds fingers down meanwhile.
constexpr InputFeed::Finger SpareFinger = 1000;

}  // namespace

Ref<SceneObject> InterfaceTest::MakeCanvas(std::string_view children) {
    // Doubled braces come out single, so `children` is the inside of a JSON object, such as "A":
    // {}, without braces of its own.
    return Make(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": {{{}}}}})", children));
}

Vec2 InterfaceTest::PointOn(Ref<SceneObject> object) {
    const std::optional<Vec2> point = HitTest::ReachablePoint(*object);
    // Fails the test but does not stop it, so the caller still gets a point, (-1, -1).
    if (!point) ADD_FAILURE() << object->Path() << " is hidden or covered";
    return point.value_or(Vec2(-1));
}

bool InterfaceTest::IsShown(std::string_view text) {
    return std::ranges::any_of(HitTest::VisibleTexts(),
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void InterfaceTest::Press(Vec2 point, Finger finger) {
    InputFeed::FingerDown(finger, point);
    Step();
}

void InterfaceTest::MoveTo(Vec2 point, Finger finger) {
    InputFeed::FingerMove(finger, point);
    Step();
}

void InterfaceTest::Release(Finger finger) {
    InputFeed::FingerUp(finger);
    Step();
}

void InterfaceTest::Tap(Vec2 point) {
    Press(point, SpareFinger);
    Release(SpareFinger);
}

void InterfaceTest::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from, SpareFinger);
    // At 60 frames a second, 0.5 seconds make 30 moves. Zero seconds still make one, so the finger
    // always arrives.
    const long frames = std::max(1L, std::lround(seconds / frameSeconds));
    for (long frame = 1; frame <= frames; ++frame) {
        // Starts at 1 because the press already stands at `from`; the last step has the fraction
        // 1, which is `to`.
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), SpareFinger);
    }
    Release(SpareFinger);
}
