/*
 * Looks touches up in the current input and answers with the zero vector if none fits, which a
 * touch at the screen origin would give as well.
 */
#include "foundation/core/GestureExtensionKVT.h"

#include "engine/input/Input.h"

namespace NQExtension::GestureExtensionKVT {

using namespace engine;

Vec3 GetFingerPosition(int touchId) {
    const Touch* touch = Input::FindTouch(touchId);
    return touch ? Vec3(touch->position, 0) : Vec3(0);
}

Vec3 TouchPosition() { return Input::Touches().empty() ? Vec3(0) : Vec3(Input::Touches().front().position, 0); }

}  // namespace NQExtension::GestureExtensionKVT
