/*
 * Runs a block from its appearance to its drop. SetData dresses a pooled block and starts its
 * countdown; from there it either runs out of time and shrinks away, or loses its health and is
 * replaced by a spinner. The spinner takes over the block's type, quality and place, flashes
 * random models, and then has WorkerGenerator make the real worker. Blocks, chips and spinners are
 * recyclable, so state left from an earlier use has to be set again.
 */
#include "game/workers/LuckyBlockKVT.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "foundation/gui/GraphicAnimKVT.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/actors/HealthKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/workers/LuckyBlockDataKVT.h"
#include "game/workers/RarityAura.h"
#include "game/workers/WorkerGenerator.h"
#include "game/workers/WorkerKVT.h"

namespace {
const Register<BlockModel, BlockBreakEffect, LuckyBlockKVT, LuckySpinnerKVT> classes;
}

void BlockModel::Describe(Fields<BlockModel>& fields) {
    fields.Include<RecyclableObjectKVT>();
    fields.Add("Color", &BlockModel::Color);
}

void BlockBreakEffect::Describe(Fields<BlockBreakEffect>& fields) {
    using Self = BlockBreakEffect;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("particle", &Self::particle).Add("baseRadius", &Self::baseRadius).Add("burstCount", &Self::burstCount);
}

void BlockBreakEffect::Play(float size, Color color) {
    particle->radius = baseRadius * size;
    particle->startColor = color;
    // Bigger blocks throw more chips: a size of 1.3 gives 2.6, cut to 2, plus a burstCount of 5,
    // so 7. The list is replaced, so bursts do not pile up over repeated plays.
    particle->bursts = {{.time = 0, .count = static_cast<int>(2 * size) + burstCount}};
    particle->Play();
}

Gradient BlockBreakEffect::GetGradient(Color color) {
    // The same colour at both ends and full alpha throughout, so nothing fades.
    return {.colorKeys = {{0, color}, {1, color}}, .alphaKeys = {{0, 1}, {1, 1}}};
}

void LuckyBlockKVT::Describe(Fields<LuckyBlockKVT>& fields) {
    using Self = LuckyBlockKVT;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("timeText", &Self::timeText).Add("nameText", &Self::nameText).Add("qualityIcon", &Self::qualityIcon);
    fields.Add("inforAnchor", &Self::inforAnchor).Add("inforBar", &Self::inforBar);
    fields.Add("inforBarMaxHeight", &Self::inforBarMaxHeight).Add("health", &Self::health);
    fields.Add("spinnerPrefab", &Self::spinnerPrefab).Add("modelParent", &Self::modelParent);
    fields.Add("dissapearEffect", &Self::dissapearEffect).Add("breakPrefab", &Self::breakPrefab);
    fields.Add("destroyEffect", &Self::destroyEffect).Add("hitSound", &Self::hitSound);
    fields.Add("breakSound", &Self::breakSound).Add("scale", &Self::scale).Add("_collider", &Self::_collider);
    fields.Add("qualityAura", &Self::qualityAura);
}

void LuckyBlockKVT::OnStart() {
    // Subscribed here and not in SetData, which runs for each spawn and would add the handlers
    // again.
    health->OnTakeDamage.Add(this, &LuckyBlockKVT::OnTakeDamage);
    health->OnDeath.Add(this, &LuckyBlockKVT::OnDead);
}

void LuckyBlockKVT::SetData(Ref<LuckyBlockDataKVT> type, WorkerQuality blockQuality, float lifetime) {
    nameText->SetText(AppManagerKVT::Ins()->AddTag(type->Name, type->Rarity));
    Signs::ShowQualityIcon(*qualityIcon, blockQuality);
    SetQuality(blockQuality);
    // Set before the animation starts, because PlaceInforBar reads the size from it.
    data = type;
    _collider->SetTrigger(type->IsTrigger);
    modelParent->SetLocalScale(Vec3{type->Size});
    health->SetMaxHealth(type->Health, true);
    WaitRecycle(lifetime);
    ChangeModel(type->GetBlockModel(blockQuality));
    // The bar is placed from the animation's callback, since the anchor's position depends on the
    // scale the block has by then.
    scale->PlayAnimation(GraphicState::Visible, {this, &LuckyBlockKVT::PlaceInforBar});
}

void LuckyBlockKVT::SetQuality(WorkerQuality value) {
    quality = value;
    qualityAura->SetAura(value);
}

void LuckyBlockKVT::ChangeModel(Ref<BlockModel> model) {
    // There is no model yet on the first use. Later the old one goes back before the new one is
    // spawned, so the two never share the parent.
    if (currentModel) currentModel->Recycle();
    currentModel = Spawn(model, modelParent);
    TransformExtensionKVT::ResetLocalSize(currentModel->Object());
}

void LuckyBlockKVT::PlaceInforBar() {
    Vec3 place = Object().ToLocal(inforAnchor->Position());
    // Caps the height so that the bar of a tall block stays within view: with a limit of 10, an
    // anchor at 12 puts it at 10.
    place.y = std::min(place.y, inforBarMaxHeight);
    inforBar->SetLocalPosition(place);
    inforBar->SetLocalScale(Vec3{data->Size});
}

Routine LuckyBlockKVT::IEWaitRecycle(float lifetime) {
    for (float shown = -1; lifetime > 0; co_await NextFrame()) {
        lifetime -= Time::Delta();
        // The label is rewritten only when the rounded-up second changes: going from 2.5 to 2.4
        // leaves it at 3, while going from 2.01 to 1.99 updates it. Starting from -1 makes the
        // first frame with time left write it.
        if (std::exchange(shown, std::ceil(lifetime)) != std::ceil(lifetime))
            Signs::ShowSecondsLeft(*timeText, lifetime);
    }
    // A lifetime of 0 or less comes straight here. The block recycles from the callback, so it is
    // not taken away before the animation has run.
    scale->PlayAnimation(GraphicState::Hidden, {this, &LuckyBlockKVT::Recycle});
}

void LuckyBlockKVT::OnTakeDamage() {
    AudioManager::TryPlaySFX(hitSound);
    SpawnBreak(breakPrefab);
}

void LuckyBlockKVT::SpawnBreak(Ref<BlockBreakEffect> prefab) {
    Spawn(prefab, Position())->Play(data->Size, currentModel->Color);
}

void LuckyBlockKVT::OnDead() {
    AudioManager::TryPlaySFX(breakSound);
    Track("break_lucky_block", {{"id", data->ID}});
    // The block is recycled before its effect and spinner are made, yet the steps below still read
    // its data, quality, position and parent. Recycle must therefore leave these in place.
    Recycle();
    Spawn(destroyEffect, Position())->Object().SetLocalScale(Vec3{data->Size});
    Spin();
}

void LuckyBlockKVT::Spin() {
    // Made a sibling of the block, not a child, so it does not depend on the recycled object.
    const Ref<LuckySpinnerKVT> spinner = Spawn(spinnerPrefab, Object().Parent());
    TransformExtensionKVT::Copy(spinner->Object(), Object());
    spinner->Spin(data, quality);
}

void LuckySpinnerKVT::Describe(Fields<LuckySpinnerKVT>& fields) {
    using Self = LuckySpinnerKVT;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("workerParent", &Self::workerParent).Add("spinMat", &Self::spinMat).Add("spinTime", &Self::spinTime);
    fields.Add("timeWait", &Self::timeWait).Add("timeRecycle", &Self::timeRecycle);
}

void LuckySpinnerKVT::Spin(Ref<LuckyBlockDataKVT> data, WorkerQuality quality) {
    // A call during a spin is ignored, so one spinner gives one drop at a time.
    if (!IsSpinning) StartRoutine(IESpin(data, quality));
}

Routine LuckySpinnerKVT::IESpin(Ref<LuckyBlockDataKVT> data, WorkerQuality quality) {
    IsSpinning = true;
    co_await IESpawnModels(data);
    // The worker is made only after the flashes, so they give no hint of the drop. It ends at full
    // scale, and no finish callback is needed because it stays.
    Scale(WorkerGenerator::Ins()->SpawnWorker(*data, Object(), quality)->Object(), timeWait, 1);
    co_await Seconds(timeWait);
    // Cleared before recycling; otherwise a reused spinner would ignore its next Spin.
    IsSpinning = false;
    Recycle();
}

Routine LuckySpinnerKVT::IESpawnModels(Ref<LuckyBlockDataKVT> data) {
    // The count is cut to a whole number: a spinTime of 1 with a timeWait of 0.3 gives 3 flashes.
    // A spinTime shorter than timeWait gives none, and the worker appears at once.
    for (auto left = static_cast<int>(spinTime / timeWait); left > 0; --left) {
        const Ref<SceneObject> model = SpawnModel(*ListExtensionKVT::RandomElement(data->Datas)->Skin)->Object();
        // A model needs 0.2 seconds to pop up and timeWait to shrink, but the next one comes after
        // timeWait alone, so neighbouring flashes overlap. The callback holds its own reference to
        // the model it destroys.
        Scale(model, timeWait, 0, [model] { model->Destroy(); });
        co_await Seconds(timeWait);
    }
}

Ref<CharacterModelKVT> LuckySpinnerKVT::SpawnModel(const SkinDataKVT& skin) {
    const Ref<CharacterModelKVT> model = Spawn(skin.ModelPrefab, workerParent);
    // The animator is optional; where there is one, its target speed is set to 0.
    if (model->animator) {
        model->animator->SetTargetSpeed(0);
        model->animator->SetUnscale(false);
    }
    // One shared material replaces the skin's look, so only the shape shows.
    model->Render->SetMaterial(spinMat);
    return model;
}

void LuckySpinnerKVT::Scale(Ref<SceneObject> target, float time, float scale, std::function<void()> finish) {
    // Starts from 0 whatever scale the target had, overshoots to 1.2 in 0.2 seconds, and then
    // settles. The whole run takes 0.2 seconds plus `time`, and `finish` is called at the end of
    // the second step.
    target->SetLocalScale(Vec3{0});
    Sequence(this)
        .Append(tween::Scale(this, target, Vec3{1.2f}, 0.2f).SetEase(Ease::InOutSine))
        .Append(tween::Scale(this, target, Vec3{scale}, time).SetEase(Ease::InOutSine).OnComplete(std::move(finish)));
}
