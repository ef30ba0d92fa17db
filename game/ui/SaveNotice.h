#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Label;
}

/// Tells the player, above every screen, while progress cannot be saved. Play goes on: what could not be saved is
/// kept, and saved as soon as the device allows, so the notice asks the player not to quit until it has gone. It goes
/// only once saving has worked for a while, so that a disk that is nearly full does not make it blink.
class SaveNotice : public Component {
public:
    static void Describe(Fields<SaveNotice>& fields);

    bool IsShowing() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show(bool isShowing);

    Ref<SceneObject> panel;
    Ref<Label> hint;
    std::string roomHint;     ///< When the device is full.
    std::string otherHint;    ///< When saving fails for another reason.
    float steadySeconds = 3;  ///< Of real time that saving must have worked for before the notice goes.
    double lastFailureTime = 0;
    Tween popTween;
};
