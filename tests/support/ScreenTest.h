#pragma once

#include <string>

#include "game/world/WorldDataKVT.h"
#include "tests/support/GameTest.h"

/// The whole game, with short ways into its popups.
class ScreenTest : public GameTest {
protected:
    /// Long enough for a popup to open or close, and for a short list to be revealed.
    void Settle() { Advance(0.5); }

    template <class Screen>
    Ref<Screen> Open() {
        const Ref<Screen> screen = OpenScreen<Screen>();
        Settle();
        return screen;
    }

    /// An object of the popup's body.
    template <class Screen>
    static Ref<SceneObject> In(const std::string& path) {
        return GUIControllerKVT::Ins()->GetGUI<Screen>()->Object().Find("Safe/Panel/Body/" + path);
    }

    template <class Screen>
    static bool IsOpen() {
        return GUIControllerKVT::Ins()->GetGUI<Screen>()->Object().IsActive();
    }

    static double Money() { return CurrentWorld()->Money().ToDouble(); }
    static void SetMoney(double amount) { CurrentWorld()->SetMoney(BigNumberKVT(amount)); }
};
