#pragma once

namespace engine {

/// Whatever is either up or down. Keyboard keys are places, named as on a US layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    LeftArrow, RightArrow, UpArrow, DownArrow, LeftCtrl, LeftShift,
    MouseRight, MouseMiddle,  // The left button is a finger.
    PadA, PadB, PadX, PadY, PadLeft, PadRight, PadUp, PadDown,
    Back,  // That of a phone.
};
// clang-format on

}  // namespace engine
