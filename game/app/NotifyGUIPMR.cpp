/*
 * Shows a text and closes itself after a delay that starts once the toast has opened.
 */
#include "game/app/NotifyGUIPMR.h"

#include "engine/ui/Label.h"

namespace {
const Register<NotifyGUIPMR> classes;
}

void NotifyGUIPMR::Describe(Fields<NotifyGUIPMR>& fields) {
    fields.Include<BaseGUI>();
    fields.Add("contentText", &NotifyGUIPMR::contentText).Add("timeClose", &NotifyGUIPMR::timeClose);
}

void NotifyGUIPMR::Open() {
    BaseGUI::Open();
    // Otherwise the countdown of the previous text would close the new one too early.
    closeTween.Kill();
}

void NotifyGUIPMR::SetContent(std::string_view content, float time) {
    contentText->SetText(content);
    timeClose = time;
}

void NotifyGUIPMR::OnOpened() {
    closeTween = tween::DelayedCall(this, timeClose, [this] { Close(); });
}
