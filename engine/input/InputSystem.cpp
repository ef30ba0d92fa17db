/*
 * Once a frame, in the input phase, `BeginFrame` clears what lasts a single frame and then applies
 * the queued changes in order. The first change that `Apply` refuses stays queued with all behind
 * it, so order is kept. A press and release fed together therefore show in two successive frames.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

InputSystem::InputSystem() {
    RunIn(Phase::Input, [this] { BeginFrame(); });
}

void InputSystem::BeginFrame() {
    ++frame;
    changed.reset();
    wheel = Vec2(0);
    typed.clear();
    // Touches that ended have been visible for a frame by now. Their entries in `fingers` went
    // when they ended, so `TouchOf` cannot look for a removed touch.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }

    auto next = queue.begin();
    while (next != queue.end() && std::visit([this](const auto& change) { return Apply(change); }, *next)) ++next;
    queue.erase(queue.begin(), next);
}

Touch* InputSystem::TouchOf(InputFeed::Finger finger) {
    const auto down = std::ranges::find(fingers, finger, &FingerDown::finger);
    return down == fingers.end() ? nullptr : &*std::ranges::find(touches, down->touchId, &Touch::id);
}

bool InputSystem::Apply(const KeyChange& change) {
    const auto key = static_cast<std::size_t>(change.key);
    // A repeated press changes nothing and holds nothing up. Down, up, down of one key takes three
    // frames.
    if (held[key] == change.down) return true;
    if (changed[key]) return false;
    held[key] = change.down;
    changed[key] = true;
    return true;
}

bool InputSystem::Apply(const FingerChange& change) {
    Touch* touch = TouchOf(change.finger);
    if (!touch) {
        // Moves and releases of a finger that is not down are used up without effect.
        if (change.phase != TouchPhase::Began) return true;
        touches.push_back({.id = ++lastTouchId, .position = change.position});
        fingers.push_back({change.finger, lastTouchId});
        return true;
    }
    // Moving or ending it now would overwrite `Began` before a frame has shown it.
    if (touch->phase == TouchPhase::Began) return false;

    if (change.phase == TouchPhase::Ended) {
        touch->phase = TouchPhase::Ended;
        std::erase_if(fingers, [&](const FingerDown& down) { return down.finger == change.finger; });
    } else if (change.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        touch->delta += change.position - touch->position;
        touch->position = change.position;
    }
    return true;
}

bool InputSystem::Apply(const MouseMove& change) {
    mouse = change.position;
    return true;
}

bool InputSystem::Apply(const WheelTurn& change) {
    wheel += change.notches;
    return true;
}

bool InputSystem::Apply(const StickMove& change) {
    // Shortens but does not lengthen: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays.
    stick = SqrLength(change.deflection) > 1 ? Normalized(change.deflection) : change.deflection;
    return true;
}

bool InputSystem::Apply(const Typed& change) {
    typed += change.text;
    return true;
}

bool InputSystem::Apply(const ReleaseAll&) {
    const auto isNew = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if ((held & changed).any() || std::ranges::any_of(touches, isNew)) return false;

    // Marks the keys as changed before `held` is cleared, or their release would go unnoticed.
    changed |= held;
    held.reset();
    stick = Vec2(0);
    fingers.clear();
    for (Touch& touch : touches) {
        if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    }
    return true;
}

}  // namespace engine
