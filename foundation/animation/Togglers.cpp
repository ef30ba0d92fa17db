/*
 * Turns an open or closed state into a change of an object, collider, renderer, image or the like.
 * The instant kinds share an `Open` and `Close` that call the kind's own `SetState` and then
 * `finish`, all before returning. Two kinds work through tweens instead: one sets its state after
 * a delay, the other moves between poses. Both run `finish` from the tween's callback, so a group
 * that counts endings waits for them.
 */
#include "foundation/animation/Togglers.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"

namespace NQExtension {

using namespace engine;

const Register<ActiveTogglerKVT, ColliderTogglerKVT, LayerTogglerKVT, MaterialTogglerKVT, ParticleTogglerKVT,
               SpriteTogglerKVT, TextColorToggler, OnOffGroupToggler, TransformTogglerKVT>
    classes;

void InstantTogglerKVT::Open(Callback<> finish) {
    // The state comes first, so that whatever `finish` starts finds the change already made.
    SetState(true);
    finish();
}

void InstantTogglerKVT::Close(Callback<> finish) {
    SetState(false);
    finish();
}

void ActiveTogglerKVT::Describe(Fields<ActiveTogglerKVT>& fields) {
    // Including the base's description brings in its `id` beside this kind's own fields.
    fields.Include<BaseTogglerKVT>()
        .Add("activeOnOpen", &ActiveTogglerKVT::activeOnOpen)
        .Add("openEffect", &ActiveTogglerKVT::openEffect);
}

// With `activeOnOpen` false, as by default, opening deactivates the object and closing activates
// it; with true it is the other way round.
void ActiveTogglerKVT::SetState(bool isOpen) { Object().SetActive(isOpen == activeOnOpen); }

void ActiveTogglerKVT::Open(Callback<> finish) {
    InstantTogglerKVT::Open(std::move(finish));
    // The effect belongs to opening alone and starts after `finish`; setting the state directly
    // does not play it.
    if (openEffect) openEffect->Play();
}

void ColliderTogglerKVT::Describe(Fields<ColliderTogglerKVT>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("reverse", &ColliderTogglerKVT::reverse)
        .Add("colliders", &ColliderTogglerKVT::colliders);
}

void ColliderTogglerKVT::SetState(bool isOpen) {
    // The comparison flips the state when `reverse` is set: open gives true without it and false
    // with it.
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(isOpen != reverse);
}

void LayerTogglerKVT::Describe(Fields<LayerTogglerKVT>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("offLayer", &LayerTogglerKVT::offLayer)
        .Add("onLayer", &LayerTogglerKVT::onLayer);
}

void LayerTogglerKVT::SetState(bool isOpen) { Object().SetLayer(isOpen ? onLayer : offLayer); }

void MaterialTogglerKVT::Describe(Fields<MaterialTogglerKVT>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("_renderer", &MaterialTogglerKVT::_renderer)
        .Add("offMaterial", &MaterialTogglerKVT::offMaterial)
        .Add("onMaterial", &MaterialTogglerKVT::onMaterial);
}

// The list is handed over whole, not one material at a time.
void MaterialTogglerKVT::SetState(bool isOpen) { _renderer->SetMaterials(isOpen ? onMaterial : offMaterial); }

void ParticleTogglerKVT::Describe(Fields<ParticleTogglerKVT>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("particle", &ParticleTogglerKVT::particle)
        .Add("reverse", &ParticleTogglerKVT::reverse);
}

// As with the colliders, `reverse` swaps the cases: closing then plays the particles and opening
// stops them.
void ParticleTogglerKVT::SetState(bool isOpen) { isOpen != reverse ? particle->Play() : particle->Stop(); }

void SpriteTogglerKVT::Describe(Fields<SpriteTogglerKVT>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("image", &SpriteTogglerKVT::image)
        .Add("off", &SpriteTogglerKVT::off)
        .Add("on", &SpriteTogglerKVT::on);
}

void SpriteTogglerKVT::SetState(bool isOpen) { image->SetSprite(isOpen ? on : off); }

void TextColorToggler::Describe(Fields<TextColorToggler>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("graphic", &TextColorToggler::graphic)
        .Add("onColor", &TextColorToggler::onColor)
        .Add("offColor", &TextColorToggler::offColor);
}

void TextColorToggler::SetState(bool isOpen) { graphic->SetTint(isOpen ? onColor : offColor); }

void OnOffGroupToggler::Describe(Fields<OnOffGroupToggler>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("onGroup", &OnOffGroupToggler::onGroup)
        .Add("offGroup", &OnOffGroupToggler::offGroup)
        .Add("timeDelay", &OnOffGroupToggler::timeDelay)
        .Add("openEffect", &OnOffGroupToggler::openEffect)
        .Add("openSound", &OnOffGroupToggler::openSound);
}

void OnOffGroupToggler::SetState(bool isOpen) {
    if (onGroup) onGroup->SetActive(isOpen);
    if (offGroup) offGroup->SetActive(!isOpen);
}

void OnOffGroupToggler::Open(Callback<> finish) {
    // `finish` is captured by value because the callback can outlive this call. The state is set
    // before the effect plays, so an effect inside `onGroup` has its group active by then.
    tween::DelayedCall(this, timeDelay, [this, finish] {
        AudioManager::TryPlaySFX(openSound);
        SetState(true);
        finish();
        if (openEffect) openEffect->Play();
    });
}

void OnOffGroupToggler::Close(Callback<> finish) {
    // Closing waits as long as opening but has no sound or effect. Each call keeps its own delay:
    // with 0.5 seconds, an opening at 0 and a closing at 0.2 take effect at 0.5 and 0.7, which
    // ends closed.
    tween::DelayedCall(this, timeDelay, [this, finish] {
        SetState(false);
        finish();
    });
}

void TransformTogglerKVT::Describe(Fields<TransformTogglerKVT>& fields) {
    fields.Include<BaseTogglerKVT>()
        .Add("main", &TransformTogglerKVT::main)
        .Add("timeOpen", &TransformTogglerKVT::timeOpen)
        .Add("setSpeedBase", &TransformTogglerKVT::setSpeedBase)
        .Add("ease", &TransformTogglerKVT::ease)
        .Add("closeConfig", &TransformTogglerKVT::closeConfig)
        .Add("openConfig", &TransformTogglerKVT::openConfig);
}

void TransformTogglerKVT::SetState(bool isOpen) {
    // Where `main` is this same object, a move left running would carry it away from the pose set
    // next.
    tween::Kill(TransformConfigs::TweenId(this));
    SetConfig(isOpen ? openConfig : closeConfig);
}

void TransformTogglerKVT::AnimateTo(const TransformConfigs& config, Callback<> finish) {
    // Opening and closing share `timeOpen` and `ease`. If `timeOpen` is 2, the move takes 2
    // seconds; with `setSpeedBase` it covers 2 units a second instead, so a distance of 6 takes 3
    // seconds.
    config.TweenTo(this, main, timeOpen, ease).SetSpeedBased(setSpeedBase).OnComplete(std::move(finish));
}

}  // namespace NQExtension
