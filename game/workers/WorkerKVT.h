#pragma once

#include <string>
#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"

namespace engine {
class AudioClip;
class Label;
class SpriteRenderer;
}  // namespace engine

class CharacterGraphicKVT;
class RarityAura;
class WorkerDataKVT;
class WorkerInforBarKVT;
class WorkerSlotKVT;
class WorldButtonKVT;

/// A zorblet in the world: free on the ground with its life running out, carried on a head, or standing in a slot.
class WorkerKVT : public RecyclableObjectKVT {
public:
    static void Describe(Fields<WorkerKVT>& fields);

    /// A secured worker from the pool, made from the current world's template.
    static Ref<WorkerKVT> Create(Ref<WorkerDataKVT> data, Ref<SceneObject> parent = {});

    void SetData(Ref<WorkerDataKVT> data);
    /// Makes it a free drop that vanishes after that much game time on the ground.
    void EnterCollectablePool(float exitTime);
    void WaitRecycle(float time) { StartRoutine(IEWaitRecycle(time)); }
    /// What its grab button does.
    void Collect();
    void EnterSlot(Ref<SceneObject> slot);
    /// Sets it down at the target's height.
    void BeDrop(Ref<SceneObject> target);
    void StealSuccess() { SetSteal(true); }
    void BackToLastSlot();

    void SetCollected(bool value);
    void SetSteal(bool value);
    void ClearState();

    void OnSpawn() override;
    void OnRecycled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { OnCollected(this); }

    Ref<WorkerInforBarKVT> inforBar;
    Ref<WorkerDataKVT> Data;
    Ref<WorkerSlotKVT> CurrentSlot;        ///< Where it stands, or where it was taken from.
    bool BeCollected = true;               ///< A slot or a carrier holds it.
    bool BeStealed = true;                 ///< It is secured: no longer a drop on its way out of a steal zone.
    Callback<Ref<WorkerKVT>> OnCollected;  ///< Each time it leaves the world.

private:
    Routine IEWaitRecycle(float time);

    Ref<CharacterGraphicKVT> graphic;
    Ref<SceneObject> scaleGroup;
    Ref<WorldButtonKVT> buyButton;
    Ref<SceneObject> inforBarAnchor;  ///< For a model that has no anchor of its own.
    std::vector<Ref<RecyclableObjectKVT>> qualityAuraPrefabs;
    std::vector<QualitySize> sizeBoosts;
    Ref<AudioClip> buySound;
    Ref<RarityAura> aura;
    Ref<RecyclableObjectKVT> dissapearEffect;
};

/// The labels over a worker.
class WorkerInforBarKVT : public Component {
public:
    static void Describe(Fields<WorkerInforBarKVT>& fields);

    void SetData(Ref<WorkerDataKVT> data);
    void SetRarity(Rarity rarity);
    void SetIncome(BigNumberKVT income);
    /// Shows the clock in place of the name.
    void ToggleClock(bool state);
    void SetClockTime(float seconds);

    void OnStart() override;

private:
    void UpdateRebirth();

    Ref<Label> nameText;
    Ref<Label> incomeText;
    Ref<Label> rarityText;
    Ref<Label> clockText;
    Ref<SpriteRenderer> qualityIcon;
    std::string defaultFont;
    Ref<SceneObject> rebirth;  ///< Marks a worker that the next rebirth needs.
    Ref<WorkerDataKVT> currentData;
};
