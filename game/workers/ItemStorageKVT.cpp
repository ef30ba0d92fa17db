/*
 * Holds things on a character: a pooled item in a hand, or one carried worker. Both kinds share a
 * slot that can be swapped at run time, and changing it seats the held thing again. The worker
 * side also keeps the stored ID of a paid worker in step with what is carried, so its own releases
 * all pass through LetGo.
 */
#include "game/workers/ItemStorageKVT.h"

#include "engine/core/Prefs.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayManagerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "game/world/WorldManagerKVT.h"

namespace {
const Register<HoldableItem, HandStorage, WorkerCollectorKVT> classes;
}

void ItemStorageKVT::Describe(Fields<ItemStorageKVT>& fields) { fields.Add("slot", &ItemStorageKVT::slot); }

void ItemStorageKVT::SetNewSlot(Ref<SceneObject> value) {
    slot = value;
    UpdateSlot();
}

void HandStorage::Hold(Ref<HoldableItem> prefab) {
    // Leaves at once, so a missing template also leaves the present item in the hand.
    if (!prefab) return;
    ClearItems();
    HoldingItem = Spawn(prefab, Slot());
    UpdateSlot();
}

void HandStorage::ClearItems() {
    // The field is emptied before the item is recycled, so a second call finds nothing to recycle.
    if (const auto item = std::exchange(HoldingItem, {})) item->Recycle();
}

void HandStorage::UpdateSlot() {
    if (!HoldingItem) return;
    HoldingItem->Object().SetParent(Slot());
    TransformExtensionKVT::ResetLocalSize(HoldingItem->Object());
}

void WorkerCollectorKVT::Describe(Fields<WorkerCollectorKVT>& fields) {
    fields.Include<ItemStorageKVT>();
    fields.Add("disapearEffect", &WorkerCollectorKVT::disapearEffect).Add("isPlayer", &WorkerCollectorKVT::isPlayer);
}

void WorkerCollectorKVT::Collect(Ref<WorkerKVT> worker) {
    Clear();
    CollectedWorker = worker;
    UpdateSlot();
}

void WorkerCollectorKVT::CollectPaid(Ref<WorkerKVT> worker) {
    Collect(worker);
    // Stored only after Collect, because Collect first lets go of the previous worker and, if that
    // one was paid for, blanks this same key. The other order would wipe the new ID.
    Prefs::SetString(PaidWorkerKey(), worker->Data->ID);
    isPaid = true;
}

std::string WorkerCollectorKVT::PaidWorkerKey() { return "carried_worker_id_" + CurrentWorld()->ID; }

Ref<WorkerKVT> WorkerCollectorKVT::LetGo() {
    // Only a paid worker touches the store, and the flag falls with it, so the next worker starts
    // as unpaid.
    if (std::exchange(isPaid, false)) Prefs::SetString(PaidWorkerKey(), "");
    return std::exchange(CollectedWorker, {});
}

void WorkerCollectorKVT::UpdateSlot() {
    if (CollectedWorker) CollectedWorker->EnterSlot(Slot());
}

void WorkerCollectorKVT::Clear() {
    const auto worker = LetGo();
    // The worker has already left CollectedWorker here, whichever way it goes.
    if (worker) worker->CurrentSlot ? worker->BackToLastSlot() : worker->Object().Destroy();
}

Ref<WorkerKVT> WorkerCollectorKVT::Pop() {
    // An empty collector plays no effect and returns an empty reference.
    if (CollectedWorker) PlayDissapearEffect();
    return LetGo();
}

void WorkerCollectorKVT::PlayDissapearEffect() { Spawn(disapearEffect, Slot()->Position()); }

bool WorkerCollectorKVT::HasUnsecuredWorker() const { return CollectedWorker && !CollectedWorker->BeStealed; }

void WorkerCollectorKVT::TryDrop() {
    // Three cases: a worker with a CurrentSlot goes back to it, one without a slot that is not
    // BeStealed is dropped at this object, and otherwise nothing happens and the tutorial is left
    // alone.
    if (CollectedWorker && CollectedWorker->CurrentSlot) {
        Clear();
    } else if (HasUnsecuredWorker()) {
        // Tracked before LetGo, which empties CollectedWorker.
        if (isPlayer) Track("drop_worker", {{"worker_id", CollectedWorker->Data->ID}});
        LetGo()->BeDrop(Object());
    } else {
        return;
    }
    // Reached only after a worker was sent back or dropped. While the steal tutorial is not
    // complete, it is shown again.
    if (DataManagerKVT::Ins()->IsCompleteStealTutorial()) return;
    PlayerHouse()->StopTutorial();
    GameplayManagerKVT::Ins()->RoomManager->ShowStealTutorial();
}
