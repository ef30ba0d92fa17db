/*
 * Decides when a loop starts by itself, and lets a group switch several at once. `OnStart` and
 * `OnEnable` test `StartInEnable()` the opposite way round, so a given setting plays through just
 * one of them.
 */
#include "foundation/animation/LoopingAnimKVT.h"

namespace NQExtension::inline Animation {

using namespace engine;

const Register<LoopAnimGroupKVT> classes;

void LoopingAnimKVT::Describe(Fields<LoopingAnimKVT>& fields) {
    fields.Add("autoPlay", &LoopingAnimKVT::autoPlay)
        .Add("startInEnable", &LoopingAnimKVT::startInEnable)
        .Method("Play", &LoopingAnimKVT::Play)
        .Method("Stop", &LoopingAnimKVT::Stop);
}

void LoopingAnimKVT::OnStart() {
    if (autoPlay && !StartInEnable()) Play();
}

void LoopingAnimKVT::OnEnable() {
    if (autoPlay && StartInEnable()) Play();
}

void LoopAnimGroupKVT::Describe(Fields<LoopAnimGroupKVT>& fields) { fields.Add("anims", &LoopAnimGroupKVT::anims); }

void LoopAnimGroupKVT::SetIsAnimating(bool value) {
    // The flag knows only the group's own calls: a loop begun by `autoPlay` leaves it false.
    if (value == isAnimating) return;
    for (const Ref<LoopingAnimKVT>& anim : anims) value ? anim->Play() : anim->Stop();
    isAnimating = value;
}

}  // namespace NQExtension::inline Animation
