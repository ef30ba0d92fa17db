/*
 * Feeds the running game random touches and keys and, if asked, window resizes and suspensions,
 * until the time is up or an error is logged. Each frame gets one round of choices, drawn from the
 * playthrough's own dice and not from the game's. Rates are given in seconds and turned into a
 * chance per frame, so they hold at other frame rates too.
 */
#include <array>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "tools/playtest/Steps.h"

using namespace engine;

namespace playtest {
namespace {

/// Three fingers and a keyboard, and no idea what it is doing.
class Monkey {
public:
    // The bindings are read once, here, and each named action has to exist. A key bound to two of
    // them is listed twice and gets two draws a frame.
    explicit Monkey(Playthrough& play) : dice(play.dice), framesPerSecond(play.FramesPerSecond()) {
        for (const char* action : {"Move", "Jump", "Up", "Down", "Attack", "Drop"}) {
            for (const Key key : InputAction::Find(action)->BoundKeys()) keys.push_back(key);
        }
    }

    void Fidget() {
        for (std::size_t finger = 0; finger < fingers.size(); ++finger) Fidget(finger, fingers[finger]);
        for (const Key key : keys) {
            // A held key is let go after about 1 second and a free one pressed after about 10, so
            // a key is down for roughly a eleventh of the time.
            if (OnceIn(Input::IsHeld(key) ? 1 : 10)) (Input::IsHeld(key) ? InputFeed::KeyUp : InputFeed::KeyDown)(key);
        }
        if (OnceIn(1)) TapSomeButton();
    }

    /// Now and then resizes the window, or puts the game away for up to two minutes, whatever the fingers are doing.
    void Mishandle(Playthrough& play) {
        constexpr Int2 Sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}, {320, 200}, {3000, 40}, {1, 1}};
        if (OnceIn(5)) Screen::Resize(Sizes[dice() % std::size(Sizes)]);
        if (!OnceIn(15)) return;
        Application::Suspend();
        play.Step();
        // The product of two draws favours short absences: 0.5 and 0.5 give 30 seconds, which is
        // also the average. The frames on either side run while the game is suspended.
        play.Stall(120 * Share() * Share());
        play.Step();
        Application::Resume();
    }

private:
    float Share() { return static_cast<float>(dice() % 10000) / 10000; }
    // For 0.5 seconds at 60 frames a second this asks whether `Share() * 30 < 1`, which is true in
    // about 1 frame of 30.
    bool OnceIn(float seconds) { return Share() * seconds * static_cast<float>(framesPerSecond) < 1; }
    Vec2 Anywhere() { return Vec2{Share(), Share()} * Vec2(Screen::Size()); }

    void Fidget(std::size_t index, std::optional<Vec2>& position) {
        const auto finger = static_cast<InputFeed::Finger>(FirstFinger + index);
        if (!position) {
            if (OnceIn(0.5f)) InputFeed::FingerDown(finger, position.emplace(Anywhere()));
        } else if (OnceIn(0.7f)) {
            InputFeed::FingerUp(finger);
            position.reset();
        } else if (OnceIn(0.15f)) {
            // Only a tenth of the way to a random point, so that the finger wanders instead of
            // leaping across the screen.
            InputFeed::FingerMove(finger, *position = Lerp(*position, Anywhere(), 0.1f));
        }
    }

    /// Blind fingers alone would seldom get past the first popup.
    void TapSomeButton() {
        std::vector<Vec2> points;
        for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
            if (const std::optional<Vec2> point = HitTest::ReachablePoint(button->Object())) points.push_back(*point);
        }
        if (!points.empty()) InputFeed::Tap(points[dice() % points.size()]);
    }

    static constexpr std::size_t FirstFinger = 1000;  ///< Clear of those that a script holds.

    std::mt19937_64& dice;
    int framesPerSecond;
    std::vector<Key> keys;
    // Where each finger touches, or empty while it is up.
    std::array<std::optional<Vec2>, 3> fingers;
};

void RunMonkey(Playthrough& play, Arguments& arguments) {
    Monkey monkey(play);
    int frames = play.FramesIn(arguments.Number());
    const bool isRough = arguments.Take("rough");
    for (; frames > 0 && play.ErrorCount() == 0; --frames) {
        monkey.Fidget();
        if (isRough) monkey.Mishandle(play);
        play.Step();
    }
    if (isRough) Screen::Resize(play.options.size);
    // What the monkey still holds would otherwise stay down for the next lines of the script. The
    // short wait after it, 6 frames at 60 a second, lets the game see the release.
    InputFeed::ReleaseAll();
    play.Advance(0.1);
}

const StepFamily steps{{"monkey", "SECONDS [rough]", RunMonkey}};

}  // namespace
}  // namespace playtest
