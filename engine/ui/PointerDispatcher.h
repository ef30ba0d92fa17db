#pragma once

#include <limits>
#include <vector>

#include "engine/ui/Pointer.h"

namespace engine {

struct Touch;

/// Turns touches and the wheel into the events of "engine/ui/Pointer.h".
/// The second tap of a double tap goes where the first went, or nowhere: what the first one closed or moved away
/// uncovers something that the player never meant to touch.
class PointerDispatcher {
public:
    void Dispatch();

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    /// The last click, for as long as a second tap may follow it.
    struct Click {
        Ref<SceneObject> object;
        Vec2 position{0};
        double realTime = -std::numeric_limits<double>::infinity();
    };

    void Press(const Touch& touch);
    static void Move(Finger& finger, Vec2 position);
    static void BeginDrag(Finger& finger);
    void Release(const Finger& finger, bool mayClick);
    /// Whether a press there would be the second tap of a double tap, on something that the first uncovered.
    bool FollowsClickElsewhere(Vec2 position, Ref<SceneObject> pressed) const;

    std::vector<Finger> fingers;
    Click lastClick;
};

}  // namespace engine
