#pragma once

#include "engine/tween/Tween.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Image;
}

namespace NQExtension::inline GUI {

/// What to do at each turn of a transition. A callback stays until it has run once or is replaced.
class TransitionSettings {
public:
    /// The curtain has become opaque.
    TransitionSettings& OnOpenComplete(engine::Callback<> callback);
    /// It begins to fade out.
    TransitionSettings& OnClose(engine::Callback<> callback);
    /// It is gone.
    TransitionSettings& OnFinish(engine::Callback<> callback);

    void CallbackOpenComplete() { onOpenComplete.RunOnce(); }
    void CallbackClose() { onClose.RunOnce(); }
    void CallbackFinish() { onFinished.RunOnce(); }

private:
    engine::Callback<> onOpenComplete;
    engine::Callback<> onClose;
    engine::Callback<> onFinished;
};

/// A full-screen curtain that fades in, holds and fades out, on real time.
class TransitionGUIKVT : public Singleton<TransitionGUIKVT> {
public:
    static void Describe(engine::Fields<TransitionGUIKVT>& fields);

    /// Starts over if one is running.
    TransitionSettings& ShowTransition();
    bool IsShowing() const { return isShowing; }

    void OnStart() override;

private:
    engine::Routine IETransition();
    engine::Tween FadeTo(float alpha, float seconds);

    float timeOpen = 0;
    float timeWait = 0;
    float timeClose = 0;
    engine::Ref<engine::Image> curtain;
    TransitionSettings settings;
    engine::Tween fade;
    bool isShowing = false;
};

}  // namespace NQExtension::inline GUI
