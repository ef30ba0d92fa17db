#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "tools/playtest/Playthrough.h"

namespace playtest {

/// Two thumbs on the running game. It may know where things are, but acts only through fingers.
class Pilot {
public:
    using Condition = std::function<bool()>;

    explicit Pilot(Playthrough& play) : play(play) {}
    ~Pilot();
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    /// Walks with the joystick, around blocks and away from keepers, until it is that near or `done` holds.
    /// False if the target vanishes, or it takes absurdly long.
    bool WalkTo(engine::Ref<engine::SceneObject> target, float radius = 0.5f, const Condition& done = {});
    /// Holds a button of the HUD until the condition holds. False if that takes longer than the seconds.
    bool Hold(std::string_view button, const Condition& done, double seconds);
    bool WaitUntil(const Condition& done, double seconds);
    /// Taps the first object of one of these names that a finger can reach, on or below `root` or else anywhere.
    bool TapAny(std::initializer_list<std::string_view> names, engine::Ref<engine::SceneObject> root = {});
    bool Tap(const engine::SceneObject& object);
    /// Sits through any ad, and closes any popup.
    void ClearScreen();

    Playthrough& play;
    bool clearsScreen = true;  ///< While it walks or holds a button.

private:
    void Tick();
    void Steer(engine::Vec3 direction);
    void LetGo();

    bool isSteering = false;
};

}  // namespace playtest
