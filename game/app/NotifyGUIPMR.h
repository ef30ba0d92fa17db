#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "foundation/gui/BaseGUI.h"
#include "game/Prelude.h"

namespace engine {
class Label;
}

/// The toast. A new text replaces the one on show, and gets its full time.
class NotifyGUIPMR : public BaseGUI {
public:
    static void Describe(Fields<NotifyGUIPMR>& fields);

    void Open() override;
    /// `time` is real seconds from the end of the show animation.
    void SetContent(std::string_view content, float time);

protected:
    void OnOpened() override;

private:
    Ref<Label> contentText;
    float timeClose = 1;
    Tween closeTween;
};
