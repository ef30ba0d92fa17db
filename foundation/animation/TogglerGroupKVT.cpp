/*
 * Passes one opening or closing on to a list of togglers and joins their separate endings into a
 * single `finish`. `Open` and `Close` play the group's sound and hand the togglers a shared
 * counting callback, while `SetState` only passes the state on.
 */
#include "foundation/animation/TogglerGroupKVT.h"

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/AfterCalls.h"

namespace NQExtension {

using namespace engine;

const Register<TogglerGroupKVT> classes;

void BaseTogglerKVT::Describe(Fields<BaseTogglerKVT>& fields) { fields.Add("id", &BaseTogglerKVT::id); }

void TogglerGroupKVT::Describe(Fields<TogglerGroupKVT>& fields) {
    using Plain = void (TogglerGroupKVT::*)();
    // `Open` and `Close` each have two forms, so the casts pick the ones without arguments.
    fields.Add("id", &TogglerGroupKVT::id)
        .Add("toggles", &TogglerGroupKVT::toggles)
        .Add("openSound", &TogglerGroupKVT::openSound)
        .Add("closeSound", &TogglerGroupKVT::closeSound)
        .Method("SetState", &TogglerGroupKVT::SetState)
        .Method("Open", static_cast<Plain>(&TogglerGroupKVT::Open))
        .Method("Close", static_cast<Plain>(&TogglerGroupKVT::Close));
}

void TogglerGroupKVT::SetState(bool isOpen) {
    for (const Ref<BaseTogglerKVT>& toggle : toggles) toggle->SetState(isOpen);
}

void TogglerGroupKVT::Open(Callback<> finish) {
    AudioManager::TryPlaySFX(openSound);
    // With three togglers, `finish` waits for the third call of `step`. Each toggler must
    // therefore call it exactly once, and an instant one does so inside its own `Open`, during the
    // loop below.
    const Callback<> step = AfterCalls(this, toggles.size(), std::move(finish));
    for (const Ref<BaseTogglerKVT>& toggle : toggles) toggle->Open(step);
}

void TogglerGroupKVT::Close(Callback<> finish) {
    AudioManager::TryPlaySFX(closeSound);
    const Callback<> step = AfterCalls(this, toggles.size(), std::move(finish));
    for (const Ref<BaseTogglerKVT>& toggle : toggles) toggle->Close(step);
}

}  // namespace NQExtension
