/*
 * Holds one worker at a time and drives its income, buttons, sale, theft and merge. A worker
 * enters through `SetWorker`, which updates the saver, prices and producer together, and normally
 * leaves through `PopWorker`, which clears them again. A theft has two stages instead: `Steal`
 * empties the slot but keeps it reserved, and `FinishSteal` ends the reservation. `IsMerging` and
 * `IsStealing` guard these longer actions, so the other methods test them before they touch the
 * worker. Merging needs a second slot of the same house, which it finds through `House`.
 */
#include "game/houses/WorkerSlotKVT.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/RandomExtensionKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/Game.h"
#include "game/houses/MoneyProducerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotSaverKVT.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/Rarity.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/SceneHelpers.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<WorkerSlotKVT> classes;
}

void WorkerSlotKVT::Describe(Fields<WorkerSlotKVT>& fields) {
    using Self = WorkerSlotKVT;
    fields.Add("characterSlot", &Self::characterSlot).Add("movePoint", &Self::movePoint);
    fields.Add("moneyProducer", &Self::moneyProducer).Add("sellButton", &Self::sellButton);
    fields.Add("stealButton", &Self::stealButton).Add("stealDiamondButton", &Self::stealDiamondButton);
    fields.Add("mergeButton", &Self::mergeButton).Add("mergeGroup", &Self::mergeGroup);
    fields.Add("mergingOffGroup", &Self::mergingOffGroup).Add("mergeSuccessEffect", &Self::mergeSuccessEffect);
    fields.Add("mergeFailEffect", &Self::mergeFailEffect).Add("sellSound", &Self::sellSound);
    fields.Add("saver", &Self::saver).Add("formularFactors", &Self::formularFactors);
}

void WorkerSlotKVT::OnCreate() {
    stealDiamondButton->Object().SetActive(false);
    sellButton->OnClickEvent.Add(this, &WorkerSlotKVT::SellWorker);
    // Both pay buttons lead to the same theft, and `CanPay` refuses while the player's hands are
    // not free, so the payment is not taken for a worker that could not be carried.
    stealButton->OnGetSucess = stealDiamondButton->OnGetSucess = {this, &WorkerSlotKVT::StealWorker};
    stealButton->location = stealDiamondButton->location = "steal";
    stealButton->CanPay = stealDiamondButton->CanPay = [] { return Player()->CheckHandsFree(); };
    mergeButton->OnClickEvent.Add(this, &WorkerSlotKVT::Merge);
    moneyProducer->Activate(false);
    OffAllButton();
}

void WorkerSlotKVT::ChangeWorker(Ref<WorkerKVT> next) {
    // The worker changes before the event is raised, because the listeners recount twins from the
    // slots' current workers.
    worker = next;
    if (OwnByPlayer) OnUpdateState.Raise();
}

void WorkerSlotKVT::InitWorker(Ref<WorkerDataKVT> data) { SetWorker(WorkerKVT::Create(data, characterSlot)); }

void WorkerSlotKVT::SetWorker(Ref<WorkerKVT> placed) {
    if (worker && worker != placed) {
        // Two would stand here, and the first could never be taken again.
        Log::Error("{} already holds a worker; it makes way", Object().Path());
        worker->Recycle();
    }
    ChangeWorker(placed);
    placed->CurrentSlot = this;
    saver->SetWorker(*placed);

    // The buttons follow the owner at this moment. `SetOwner` does not switch them, so the owner
    // must be set before the worker is placed.
    sellButton->SetInteractable(OwnByPlayer);
    stealButton->SetInteractable(!OwnByPlayer);
    stealDiamondButton->SetInteractable(!OwnByPlayer);
    if (!OwnByPlayer) {
        stealButton->SetTotal(StealPrice());
        stealDiamondButton->SetPrice(StealPrice());
    }
    // The income and prices are worked out from the new worker, so it must already be in the slot,
    // and they are set before the producer starts.
    UpdateLevel();
    moneyProducer->Activate(true);
    placed->EnterSlot(characterSlot);

    // The margin keeps a chance of 0.3, which a float holds as a little more, from reading 31%.
    const float percent = AppManagerKVT::Ins()->GetMergePercent(placed->Data->Quality) * 100 - 0.001f;
    mergeButton->SetContent(fmt::format("{0}%", static_cast<int>(std::ceil(percent))));
}

int WorkerSlotKVT::StealPrice() const {
    const int gap = worker->Data->Index - CurrentWorld()->HighestOwnWorker()->Index;
    // The price grows by one for every five places above the player's highest worker, and is at
    // least 1. A gap of 12 gives 2, and a gap of 3 or a negative one gives 1. A quality other than
    // normal adds 2, so the gap of 12 then costs 4.
    return std::max(gap / 5, 1) + (worker->Data->Quality == WorkerQuality::Normal ? 0 : 2);
}

void WorkerSlotKVT::RemoveWorker() {
    if (const auto popped = PopWorker()) popped->Recycle();
}

Ref<WorkerKVT> WorkerSlotKVT::PopWorker() {
    // A merging worker is refused as well as a missing one, so callers must be ready for null.
    if (!Stealable()) return {};
    // This reference keeps hold of the worker, since `Clear` drops the slot's own.
    const Ref<WorkerKVT> popped = worker;
    Clear();
    return popped;
}

void WorkerSlotKVT::Clear() {
    ChangeWorker({});
    OffAllButton();
    saver->RemoveWorker();
    moneyProducer->Activate(false);
    moneyProducer->Clear();
}

void WorkerSlotKVT::SetOwner(bool isPlayer) {
    OwnByPlayer = moneyProducer->IsCollectable = isPlayer;
    UpdateMerge();
}

void WorkerSlotKVT::SetLock(bool locked) {
    IsLocked = locked;
    UpdateMerge();
}

void WorkerSlotKVT::OffAllButton() {
    sellButton->SetInteractable(false);
    stealButton->SetInteractable(false);
    stealDiamondButton->SetInteractable(false);
}

void WorkerSlotKVT::SetLevel(int level) {
    const BigNumberKVT income = worker->Data->GetIncome(level);
    // Level 0 gives the plain sell price and level 2 three times that. The upgrade price grows by
    // half per level, so at level 2 it is 2.25 times the base. The slot must hold a worker.
    sellPrice = worker->Data->SellPrice() * (level + 1);
    upgradePrice = GetPriceByFormula(level);
    sellButton->SetPrice(sellPrice);
    worker->inforBar->SetIncome(income);
    moneyProducer->SetIncome(income);
}

BigNumberKVT WorkerSlotKVT::GetPriceByFormula(int level) const {
    return worker->Data->UpgradePrice * std::pow(1.5, level);
}

void WorkerSlotKVT::Upgrade() {
    // The worker is tested first, so an empty slot spends nothing.
    if (!worker || !CurrentWorld()->Spend(upgradePrice)) return;
    const int level = saver->CurrentLevel() + 1;
    saver->SetCurrentLevel(level);
    Track("upgrade_worker", {{"worker_id", worker->Data->ID}, {"level", "level_" + std::to_string(level)}});
    UpdateLevel();
}

BigNumberKVT WorkerSlotKVT::GetMoneyEarned() const {
    return moneyProducer->IsActivated ? moneyProducer->CurrentValue() : BigNumberKVT::Zero();
}

void WorkerSlotKVT::ClearMoney() { moneyProducer->Clear(); }

void WorkerSlotKVT::SellWorker() {
    if (!Stealable()) return;
    Track("sell_worker", {{"worker_id", worker->Data->ID}, CurrentWorld()->StrengthParam()});
    AudioManager::TryPlaySFX(sellSound);
    CurrentWorld()->Get(sellPrice, 3);
    sellButton->SetInteractable(false);
    // Waiting money is collected before the worker goes, because removal clears the producer.
    moneyProducer->Collect();
    RemoveWorker();
}

void WorkerSlotKVT::StealWorker() {
    WorkerCollectorKVT& collector = *Player()->workerCollector;
    if (collector.CollectedWorker || !Stealable()) return;
    collector.CollectPaid(Steal());
    StealingPlayer = Player();
    Track("steal_worker_friend", {{"worker_id", collector.CollectedWorker->Data->ID}});
}

Ref<WorkerKVT> WorkerSlotKVT::Steal() {
    if (!Stealable()) return {};
    const Ref<WorkerKVT> stolen = worker;
    // The flag is raised before the worker leaves, so the emptied slot does not count as free in
    // between.
    IsStealing = true;
    OffAllButton();
    // `Clear` is not used here, because it would also erase the worker from the saver.
    ChangeWorker({});
    moneyProducer->Activate(false);
    return stolen;
}

void WorkerSlotKVT::FinishSteal(bool success) {
    StealingPlayer = {};
    IsStealing = false;
    // After a failure the store keeps the worker's ID, and only the reservation ends. A success
    // also resets the money and erases the stored worker.
    if (!success) return;
    moneyProducer->Init(BigNumberKVT::Zero());
    saver->RemoveWorker();
}

bool WorkerSlotKVT::CanMerge() const {
    if (!OwnByPlayer || IsLocked || !Stealable() || !AppManagerKVT::Ins()->CanMerge(worker->Data->Quality))
        return false;
    const auto isTwin = [this](const WorkerSlotKVT& slot) {
        return !slot.IsMerging && slot.worker->Data->HasSameID(*worker->Data);
    };
    // The count includes this slot, so a lone worker gives 1 and cannot merge, while two alike
    // give 2. `CountWorker` skips empty slots, which lets the test read the worker directly.
    return House->CountWorker(isTwin) > 1;
}

void WorkerSlotKVT::UpdateMerge() { mergeGroup->SetActive(CanMerge()); }

void WorkerSlotKVT::Merge() {
    if (!CanMerge()) return;
    const WorkerQuality next = AppManagerKVT::Ins()->GetNextQuality(worker->Data->Quality)->Key;
    const auto& all = CurrentWorld()->AllWorkers->Datas;
    // The outcome is of the next quality and the same rebirth family. If the world has no such
    // worker, nothing starts and both twins stay.
    const auto target = std::ranges::find_if(
        all, [&](const auto& data) { return data->Quality == next && data->SameRebirth(*worker->Data); });
    if (target != all.end()) StartRoutine(IEMerge(worker->Data, *target));
}

Routine WorkerSlotKVT::IEMerge(Ref<WorkerDataKVT> data, Ref<WorkerDataKVT> upgradeData) {
    mergingOffGroup->SetActive(false);
    // This must come before the search for the twin. A merging slot is not stealable, so the
    // search cannot return this slot itself.
    IsMerging = true;
    const Ref<WorkerSlotKVT> twin = House->FindSlot(
        [&](const WorkerSlotKVT& slot) { return slot.Stealable() && slot.worker->Data->HasSameID(*data); });
    // The twin stays in its slot, and both stay in the store, until the outcome is written in a single frame. So a
    // merge that is cut short leaves both, and a finished one leaves only its outcome.
    twin->IsMerging = true;
    twin->OffAllButton();
    twin->moneyProducer->Activate(false);
    twin->moneyProducer->Init(BigNumberKVT::Zero());
    // Neither twin can be merged, sold, traded or stolen now.
    OnUpdateState.Raise();
    co_await tween::Move(this, twin->worker->Object(), characterSlot->Position(), 1);

    // The flags fall first, because `PopWorker` refuses a merging slot and both removals below
    // would do nothing.
    IsMerging = twin->IsMerging = false;
    twin->RemoveWorker();
    RemoveWorker();
    // Both workers are gone by now, so the chance is read from `data`, which the routine holds
    // itself. On a failure neither comes back and both slots stay empty.
    if (RandomExtensionKVT::Bool(AppManagerKVT::Ins()->GetMergePercent(data->Quality))) {
        mergeSuccessEffect->Play();
        upgradeData->Own();
        InitWorker(upgradeData);
    } else {
        mergeFailEffect->Play();
    }
    co_await Seconds(1);
    mergingOffGroup->SetActive(true);
}
