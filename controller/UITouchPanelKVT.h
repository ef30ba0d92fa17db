#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace SimpleCharacter {

/// Follows the finger that last pressed it, and reports how it moves.
class UITouchPanelKVT : public engine::Component, public engine::IPressHandler {
public:
    static void Describe(engine::Fields<UITouchPanelKVT>& fields);

    void OnEndInput() { isTouched = false; }
    /// In pixels; zero once the finger has gone.
    engine::Vec3 GetTouchedPos() const;

    void OnUpdate() override;
    void OnDisable() override;
    void OnFocus(bool) override { OnEndInput(); }
    void OnPause(bool) override { OnEndInput(); }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { OnEndInput(); }

    /// Pixels moved in this frame. The first movement of a press is not reported.
    static inline engine::Event<engine::Vec2> OnChangeInput;

private:
    bool isTouched = false;
    engine::Vec3 lastTouchPosition{0};
    bool resetTouch = false;
    int touchedFingerID = 0;
};

/// Hides a hint once the player has turned the view.
class TouchPanelTutorialKVT : public engine::Component {
public:
    static void Describe(engine::Fields<TouchPanelTutorialKVT>& fields);

    void OnStart() override;

    bool isOff = false;  ///< Leaves the hint alone.

private:
    engine::Ref<engine::SceneObject> tutorial;
};

}  // namespace SimpleCharacter
