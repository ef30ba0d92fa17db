/*
 * Takes a worker through its life in the world: spawned, dressed by its data, left on the ground
 * with a clock, carried, set into a slot and recycled. Two flags steer it: `BeCollected` locks the
 * grab button and halts the clock, while `BeStealed` hides the clock and lets a grab pass without
 * waking keepers. `SetData` has to come before a grab or an income label, since both read the data
 * it stores. The info bar shows either the name or the clock, not both.
 */
#include "game/workers/WorkerKVT.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/SightFade.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "game/actors/CharacterAnimatorKVT.h"
#include "game/actors/CharacterGraphicKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/houses/RebirthData.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/RarityAura.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldManagerKVT.h"

namespace {
const Register<WorkerKVT, WorkerInforBarKVT> classes;
}

void WorkerKVT::Describe(Fields<WorkerKVT>& fields) {
    using Self = WorkerKVT;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("graphic", &Self::graphic).Add("scaleGroup", &Self::scaleGroup).Add("buyButton", &Self::buyButton);
    fields.Add("inforBar", &Self::inforBar).Add("inforBarAnchor", &Self::inforBarAnchor);
    fields.Add("qualityAuraPrefabs", &Self::qualityAuraPrefabs).Add("sizeBoosts", &Self::sizeBoosts);
    fields.Add("buySound", &Self::buySound).Add("aura", &Self::aura).Add("dissapearEffect", &Self::dissapearEffect);
}

Ref<WorkerKVT> WorkerKVT::Create(Ref<WorkerDataKVT> data, Ref<SceneObject> parent) {
    const Ref<WorkerKVT> worker = Spawn(CurrentWorld()->WorkerPrefab, parent);
    worker->Object().SetLocalScale(Vec3{1});
    worker->SetData(data);
    return worker;
}

void WorkerKVT::OnSpawn() {
    RecyclableObjectKVT::OnSpawn();
    // An object from the pool may still hold the flags and slot of its last use. It starts out
    // collected and secured, so it cannot be grabbed until `EnterCollectablePool` or `BeDrop`
    // releases it.
    ClearState();
}

void WorkerKVT::OnRecycled() { OnCollected(this); }

void WorkerKVT::OnStart() { buyButton->OnClickEvent.Add(this, &WorkerKVT::Collect); }

void WorkerKVT::OnUpdate() {
    const auto animator = graphic->Model ? graphic->Model->animator : nullptr;
    // There may be no model yet, or one without an animator. A running animator is put back into
    // standing locomotion on each frame.
    if (!animator || !animator->enableAnimator) return;
    animator->ChangeState(AnimationState::Locomotion);
    animator->SetMoveSpeed(0);
}

void WorkerKVT::SetData(Ref<WorkerDataKVT> data) {
    Object().SetName(data->Name);
    Data = data;
    // The bar needs the data first, because `SetIncome` takes the quality from it.
    inforBar->SetData(data);
    inforBar->SetIncome(data->Income);

    // The model is replaced here, so the reference to it is taken only afterwards.
    graphic->ChangeModel(data->Skin);
    CharacterModelKVT& model = *graphic->Model;
    if (model.animator) model.animator->ToggleAnimator(false);
    // The boost is added, not multiplied: a size of 1.2 with a boost of 0.3 gives 1.5, and an
    // unlisted quality adds 0.
    const float size = data->Size + RarityExtension::GetSizeBoost(sizeBoosts, data->Quality);
    scaleGroup->SetLocalScale(Vec3{size});
    model.SetSize(size);
    // It fades by the model at its new size.
    if (const auto fadeable = GetComponent<Fadeable>()) fadeable->FindParts();
    // Read after the scaling, so an anchor that moves with the model is already at its final
    // height.
    inforBar->Object().SetPosition((model.InforAnchor ? model.InforAnchor : inforBarAnchor)->Position());
    aura->SetAura(data->Quality);
}

void WorkerKVT::SetCollected(bool value) {
    BeCollected = value;
    buyButton->SetInteractable(!value);
}

void WorkerKVT::SetSteal(bool value) {
    BeStealed = value;
    inforBar->ToggleClock(!value);
}

void WorkerKVT::ClearState() {
    SetCollected(true);
    SetSteal(true);
    CurrentSlot = {};
}

void WorkerKVT::EnterCollectablePool(float exitTime) {
    // The flags come before the routine, which counts down only while `BeCollected` is false.
    SetCollected(false);
    SetSteal(false);
    WaitRecycle(exitTime);
}

Routine WorkerKVT::IEWaitRecycle(float time) {
    Spawn(dissapearEffect, Position());
    while (time > 0) {
        // The clock stands still while the worker is held and goes on from the same value: grabbed
        // with 12 seconds left, it still has 12 when it is put down. The loop itself keeps running
        // meanwhile, so a held worker does not expire.
        if (!BeCollected) time -= Time::Delta();
        inforBar->SetClockTime(time);
        co_await NextFrame();
    }
    Spawn(dissapearEffect, Position());
    Recycle();
}

void WorkerKVT::Collect() {
    // The player carries one worker at a time, so a second grab does nothing, and neither does a
    // grab at a worker that is already held.
    if (BeCollected || Player()->workerCollector->CollectedWorker) return;
    // Done before `Steal`, so the keepers are checked against the spot where the worker stood. A
    // secured worker wakes none.
    if (!BeStealed) GameplayManagerKVT::Ins()->RoomManager->CheckWakeKeeper(Position(), Data->WakeRange);
    Track("steal_worker_boss", {{"worker_id", Data->ID}, CurrentWorld()->StrengthParam()});
    Player()->Steal(this);
    AudioManager::TryPlaySFX(buySound);
}

void WorkerKVT::EnterSlot(Ref<SceneObject> slot) {
    Object().SetParent(slot);
    // Local size is relative to the parent, so it is reset only once the slot has become the
    // parent.
    TransformExtensionKVT::ResetLocalSize(Object());
    SetCollected(true);
}

void WorkerKVT::BeDrop(Ref<SceneObject> target) {
    // Leaves the carrier's hierarchy first, so that it no longer moves along. The target supplies
    // only the height and the rotation.
    Object().SetParent(GameplayManagerKVT::Ins()->RoomManager->Object());
    TransformExtensionKVT::SetPositionY(Object(), target->Position().y);
    Object().SetRotation(target->Rotation());
    Object().SetLocalScale(Vec3{1});
    // It can be grabbed again, and a clock that was halted goes on.
    SetCollected(false);
}

void WorkerKVT::BackToLastSlot() {
    // Needs a `CurrentSlot`, which `ClearState` empties. The slot's steal is closed before the
    // worker is put back into it.
    CurrentSlot->FinishSteal(false);
    CurrentSlot->SetWorker(this);
}

void WorkerInforBarKVT::Describe(Fields<WorkerInforBarKVT>& fields) {
    using Self = WorkerInforBarKVT;
    fields.Add("nameText", &Self::nameText).Add("incomeText", &Self::incomeText).Add("rarityText", &Self::rarityText);
    fields.Add("clockText", &Self::clockText).Add("qualityIcon", &Self::qualityIcon);
    fields.Add("defaultFont", &Self::defaultFont).Add("rebirth", &Self::rebirth);
}

// A claimed rebirth can change which workers the next one requires, so the mark is refreshed
// without waiting for new data.
void WorkerInforBarKVT::OnStart() { RebirthData::OnClaimed.Add(this, &WorkerInforBarKVT::UpdateRebirth); }

void WorkerInforBarKVT::SetData(Ref<WorkerDataKVT> data) {
    currentData = data;
    nameText->SetText(ToUpper(data->Name));
    Signs::ShowQualityIcon(*qualityIcon, data->Quality);
    SetRarity(data->Rarity);
    UpdateRebirth();
}

void WorkerInforBarKVT::SetRarity(Rarity rarity) {
    rarityText->SetText(AppManagerKVT::Ins()->AddTag(ToUpper(EnumName(rarity)), rarity));
}

void WorkerInforBarKVT::SetIncome(BigNumberKVT income) {
    incomeText->SetText(AppManagerKVT::Ins()->GetIncome(income, currentData->Quality));
}

void WorkerInforBarKVT::UpdateRebirth() {
    rebirth->SetActive(DataManagerKVT::Ins()->Rebirth->IsRebirthRequire(*currentData));
}

void WorkerInforBarKVT::ToggleClock(bool state) {
    clockText->Object().SetActive(state);
    nameText->Object().SetActive(!state);
}

void WorkerInforBarKVT::SetClockTime(float seconds) { Signs::ShowSecondsLeft(*clockText, seconds); }
