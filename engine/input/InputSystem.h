#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace engine {

/// The state behind `Input` and `InputFeed`: turns the queue of what was fed into what each frame sees.
class InputSystem : public System {
public:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct FingerChange {
        InputFeed::Finger finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct MouseMove {
        Vec2 position;
    };
    struct WheelTurn {
        Vec2 notches;
    };
    struct StickMove {
        Vec2 deflection;
    };
    struct Typed {
        std::string text;
    };
    struct ReleaseAll {};

    using Change = std::variant<KeyChange, FingerChange, MouseMove, WheelTurn, StickMove, Typed, ReleaseAll>;
    using Keys = std::bitset<EnumNames<Key>.size()>;

    InputSystem();

    std::vector<Change> queue;
    std::int64_t frame = 0;  ///< Unlike the game's count, it goes on while the game is suspended.
    Keys held;
    Keys changed;  ///< In this frame.
    std::vector<Touch> touches;
    Vec2 mouse{0};
    Vec2 wheel{0};
    Vec2 stick{0};
    std::string typed;
    bool typing = false;

private:
    struct FingerDown {
        InputFeed::Finger finger;
        int touchId;
    };

    void BeginFrame();
    Touch* TouchOf(InputFeed::Finger finger);

    // Each is false if it would hide a press or a release of this frame, and so has to wait for the next.
    bool Apply(const KeyChange& change);
    bool Apply(const FingerChange& change);
    bool Apply(const MouseMove& change);
    bool Apply(const WheelTurn& change);
    bool Apply(const StickMove& change);
    bool Apply(const Typed& change);
    bool Apply(const ReleaseAll& change);

    std::vector<FingerDown> fingers;
    int lastTouchId = 0;
};

}  // namespace engine
