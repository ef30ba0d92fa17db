/*
 * Turns a broken block into a worker in the world: it picks the base zorblet, then the variant for
 * its quality, then creates and places it. Two kinds of pity bend the draw: one grants a family
 * that the next rebirth requires, the other a quality whose pity is full. Created workers stay in
 * `spawnedWorker` until their `OnCollected` callback takes them out.
 */
#include "game/workers/WorkerGenerator.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/WeightRandomizerKVT.h"
#include "game/actors/HealthKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"
#include "game/houses/RebirthData.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/workers/LuckyBlockDataKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"

namespace {

const Register<WorkerGenerator> classes;

std::vector<Ref<WorkerDataKVT>> NeededForRebirth() {
    const auto next = DataManagerKVT::Ins()->Rebirth->GetFirstRebirth();
    // Without a next rebirth the list is empty, so the loops over it do nothing and the rebirth
    // pity is neither spent nor tried.
    return next ? next->RequireWorkers : std::vector<Ref<WorkerDataKVT>>{};
}

}  // namespace

void WorkerGenerator::Describe(Fields<WorkerGenerator>& fields) {
    using Self = WorkerGenerator;
    fields.Add("timeRecycle", &Self::timeRecycle).Add("RareWorkerRate", &Self::RareWorkerRate);
    fields.Add("qualityPities", &Self::qualityPities).Add("rebirthPity", &Self::rebirthPity);
    fields.Add("spawnSound", &Self::spawnSound);
}

Ref<WorkerKVT> WorkerGenerator::SpawnWorker(const LuckyBlockDataKVT& block, Ref<SceneObject> point,
                                            WorkerQuality quality) {
    const Ref<WorkerDataKVT> base = GetRandomData(block);
    const Ref<WorkerDataKVT> variant = GetRareData(*base, quality);
    // Tried after the draw, so a pity that this drop fills can only help a later one. The base is
    // enough here, as the comparison is by family and not by quality.
    TryRebirthPity(*base);
    return CreateWorker(variant, point);
}

Ref<WorkerKVT> WorkerGenerator::CreateWorker(Ref<WorkerDataKVT> data, Ref<SceneObject> point) {
    const Ref<WorkerKVT> worker = WorkerKVT::Create(data, Object().Parent());
    worker->Object().SetPosition(point->Position());
    worker->Object().SetRotation(point->Rotation());
    // Unlocks the grab button and starts the clock; until then the worker counts as collected and
    // secured.
    worker->EnterCollectablePool(timeRecycle);
    worker->OnCollected = {this, &WorkerGenerator::OnWorkerCollected};
    spawnedWorker.push_back(worker);
    AudioManager::TryPlaySFX(spawnSound);
    return worker;
}

Ref<WorkerDataKVT> WorkerGenerator::GetRandomData(const LuckyBlockDataKVT& block) {
    // A granted worker skips the block's own draw, so the pickaxe's luck plays no part in it.
    if (const auto needed = TryGetRebirthWorker(block)) return needed;
    const PickaxeData& pickaxe = *Player()->pickaxe->EquipingData;
    return block.GetRandomWorker(pickaxe.Luck, pickaxe.PowerConfig);
}

Ref<WorkerDataKVT> WorkerGenerator::TryGetRebirthWorker(const LuckyBlockDataKVT& block) {
    if (!rebirthPity.IsMax()) return {};
    for (const auto& needed : NeededForRebirth()) {
        const bool isAtHome =
            PlayerHouse()->HasWorker([&](const WorkerDataKVT& data) { return data.SameRebirth(*needed); });
        // Any quality of the family at home counts as having it, while the block must hold the
        // exact ID. If no required worker passes, the pity is not spent and stays full for the
        // next block.
        if (isAtHome || !block.Has(needed->ID)) continue;
        rebirthPity.Success();
        return needed;
    }
    return {};
}

Ref<WorkerDataKVT> WorkerGenerator::GetRareData(WorkerDataKVT& base, WorkerQuality quality) {
    // A block with a quality of its own settles the variant and leaves the quality pities
    // untouched. If the base has no such variant, the choice falls through to the pities and the
    // draw.
    if (const auto ofBlock = quality != WorkerQuality::Normal ? base.GetRareWorker(quality) : nullptr) return ofBlock;

    const auto full = std::ranges::find_if(qualityPities, [](const auto& entry) { return entry.Pity.IsMax(); });
    // Only the first full entry is looked at. When the base has no variant in that quality, the
    // entry is not spent and the weighted draw decides.
    if (const auto granted = full != qualityPities.end() ? base.GetRareWorker(full->Data) : nullptr) {
        full->Pity.Success();
        return granted;
    }

    WeightRandomizerKVT<Ref<WorkerDataKVT>> variants;
    // Event variants are not in this draw, though both lookups above can return them. Weights are
    // found by quality number, so `RareWorkerRate` needs an entry for every quality that occurs
    // here.
    for (const auto& variant : base.NormalWorkers())
        variants.AddItem(variant, RareWorkerRate.at(static_cast<int>(variant->Quality)));
    const Ref<WorkerDataKVT> drawn = variants.GetRandomItem();
    PityExtension::Try(qualityPities, [&](WorkerQuality pitied) { return pitied == drawn->Quality; });
    return drawn;
}

void WorkerGenerator::TryRebirthPity(const WorkerDataKVT& dropped) {
    for (const auto& needed : NeededForRebirth()) rebirthPity.Try([&] { return needed->SameRebirth(dropped); });
}
