#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

/// Tells the player, above every screen, while progress cannot be saved. Play goes on: what could not be saved is
/// kept, and saved as soon as the device allows, so the notice asks the player not to quit until it has gone.
class SaveNotice : public Component {
public:
    static void Describe(Fields<SaveNotice>& fields);

    bool IsShowing() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show(bool isShowing);

    Ref<SceneObject> panel;
    Tween popTween;
};
