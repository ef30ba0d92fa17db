#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

/// Something the player can ask for, such as "Jump", by whichever control `Input/Actions` binds to it.
class InputAction : public Asset {
public:
    static void Describe(Fields<InputAction>& fields);

    /// None, and an error in the log, if no action has that name.
    static Ref<InputAction> Find(std::string_view name);

    bool IsHeld() const;
    /// In this frame.
    bool WasPressed() const;
    /// From the direction keys, or else the stick: up is +Y, the length at most 1.
    Vec2 Value() const;

    /// For a control on the screen, which pairs each press with a release. Both count at once.
    void Press();
    void Release();

    /// Every key that is bound to it.
    std::vector<Key> BoundKeys() const;

private:
    std::vector<Key> keys;
    std::vector<Key> left, right, down, up;
    bool stick = false;
    float deadZone = 0.2f;  ///< Of the stick.

    int holders = 0;
    std::int64_t pressedInFrame = -1;
};

}  // namespace engine
