#pragma once

#include <string>

#include "foundation/core/RecyclableObjectKVT.h"
#include "game/Prelude.h"

class WorkerKVT;

/// A place on a character where something is held.
class ItemStorageKVT : public Component {
public:
    static void Describe(Fields<ItemStorageKVT>& fields);

    /// Its own object, unless it was given another.
    Ref<SceneObject> Slot() const { return slot ? slot : Object(); }
    void SetNewSlot(Ref<SceneObject> value);
    void ClearSlot() { SetNewSlot({}); }
    /// Seats what is held in the slot.
    virtual void UpdateSlot() = 0;

private:
    Ref<SceneObject> slot;
};

/// A pooled model for a hand.
class HoldableItem : public RecyclableObjectKVT {};

class HandStorage : public ItemStorageKVT {
public:
    /// In place of what it holds. Does nothing without a template.
    void Hold(Ref<HoldableItem> prefab);
    void ClearItems();
    bool IsHoldingItem() const { return static_cast<bool>(HoldingItem); }
    void UpdateSlot() override;

    Ref<HoldableItem> HoldingItem;
};

/// Where the player or a bot carries one worker.
class WorkerCollectorKVT : public ItemStorageKVT {
public:
    static void Describe(Fields<WorkerCollectorKVT>& fields);

    /// In place of what it carries.
    void Collect(Ref<WorkerKVT> worker);
    /// Carries a worker that the player has paid for. Until it leaves these hands, the store keeps it under
    /// `PaidWorkerKey`, so that a quit on the way home does not lose it.
    void CollectPaid(Ref<WorkerKVT> worker);
    /// A worker that came out of a slot goes back there; any other is destroyed.
    void Clear();
    /// Hands the carried worker over, if there is one.
    Ref<WorkerKVT> Pop();
    /// Sends a worker back to its slot, or drops one that is not secured.
    void TryDrop();
    bool HasUnsecuredWorker() const;
    void PlayDissapearEffect();
    void UpdateSlot() override;

    /// "carried_worker_id_" + the current world's ID. It holds the data ID of the paid worker that the player
    /// carries, or the empty text.
    static std::string PaidWorkerKey();

    Ref<WorkerKVT> CollectedWorker;

private:
    Ref<WorkerKVT> LetGo();

    Ref<RecyclableObjectKVT> disapearEffect;
    bool isPlayer = false;
    bool isPaid = false;  ///< What it carries is stored under `PaidWorkerKey`.
};
