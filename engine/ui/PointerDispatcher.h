#pragma once

#include <vector>

#include "engine/ui/Pointer.h"

namespace engine {

struct Touch;

/// Turns touches and the wheel into the events of "engine/ui/Pointer.h".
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

    void Press(const Touch& touch);
    static void Move(Finger& finger, Vec2 position);
    static void BeginDrag(Finger& finger);
    static void Release(const Finger& finger, bool mayClick);

    std::vector<Finger> fingers;
};

}  // namespace engine
