/*
 * Runs a curtain through fade in, hold and fade out as one routine, firing a stored callback at
 * each turn. `ShowTransition` returns the shared settings, so a caller chains its callbacks onto
 * the transition it has just begun.
 */
#include "foundation/gui/TransitionGUIKVT.h"

#include "engine/ui/Image.h"
#include "foundation/gui/CanvasUIExtension.h"

namespace NQExtension::inline GUI {

using namespace engine;

const Register<TransitionGUIKVT> classes;

TransitionSettings& TransitionSettings::OnOpenComplete(Callback<> callback) {
    onOpenComplete = std::move(callback);
    return *this;
}

TransitionSettings& TransitionSettings::OnClose(Callback<> callback) {
    onClose = std::move(callback);
    return *this;
}

TransitionSettings& TransitionSettings::OnFinish(Callback<> callback) {
    onFinished = std::move(callback);
    return *this;
}

void TransitionGUIKVT::Describe(Fields<TransitionGUIKVT>& fields) {
    fields.Add("timeOpen", &TransitionGUIKVT::timeOpen)
        .Add("timeWait", &TransitionGUIKVT::timeWait)
        .Add("timeClose", &TransitionGUIKVT::timeClose)
        .Add("curtain", &TransitionGUIKVT::curtain);
}

void TransitionGUIKVT::OnStart() {
    // A transition may already have begun before this hook, and its curtain must stay active.
    if (!isShowing) curtain->Object().SetActive(false);
}

TransitionSettings& TransitionGUIKVT::ShowTransition() {
    StopAllRoutines();
    // The tween is held apart from the routine, so both are ended here, lest an old fade write the
    // same alpha as the new one.
    fade.Kill();
    StartRoutine(IETransition());
    return settings;
}

Routine TransitionGUIKVT::IETransition() {
    isShowing = true;
    curtain->raycastTarget = true;
    curtain->Object().SetActive(true);
    CanvasUIExtension::SetAlpha(curtain, 0);
    co_await FadeTo(1, timeOpen);

    settings.CallbackOpenComplete();
    co_await RealSeconds(timeWait);

    curtain->raycastTarget = false;
    // Stored in `fade` before the callback runs, so that a transition started there finds this
    // tween and kills it.
    const Tween fadeOut = FadeTo(0, timeClose);
    settings.CallbackClose();  // Last, since it may start the next transition.
    co_await fadeOut;

    curtain->Object().SetActive(false);
    // Cleared before the callback, so that a transition started from it is not marked as over.
    isShowing = false;
    settings.CallbackFinish();
}

Tween TransitionGUIKVT::FadeTo(float alpha, float seconds) {
    return fade = tween::Fade(this, curtain, alpha, seconds).SetEase(Ease::InOutSine).SetRealTime();
}

}  // namespace NQExtension::inline GUI
