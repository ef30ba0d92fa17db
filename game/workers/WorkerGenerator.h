#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "game/Prelude.h"
#include "game/workers/Pity.h"
#include "game/workers/Rarity.h"

namespace engine {
class AudioClip;
}

class LuckyBlockDataKVT;
class WorkerDataKVT;
class WorkerKVT;

/// Decides what a broken block drops, first the zorblet and then its quality, and sets it free.
class WorkerGenerator : public Singleton<WorkerGenerator> {
public:
    static void Describe(Fields<WorkerGenerator>& fields);

    /// `quality` is that of the block.
    Ref<WorkerKVT> SpawnWorker(const LuckyBlockDataKVT& block, Ref<SceneObject> point, WorkerQuality quality);
    Ref<WorkerKVT> CreateWorker(Ref<WorkerDataKVT> data, Ref<SceneObject> point);

    std::vector<Ref<WorkerKVT>> spawnedWorker;  ///< The drops that are still in the world.

private:
    Ref<WorkerDataKVT> GetRandomData(const LuckyBlockDataKVT& block);
    Ref<WorkerDataKVT> TryGetRebirthWorker(const LuckyBlockDataKVT& block);
    Ref<WorkerDataKVT> GetRareData(WorkerDataKVT& base, WorkerQuality quality);
    void TryRebirthPity(const WorkerDataKVT& dropped);
    void OnWorkerCollected(Ref<WorkerKVT> worker) { std::erase(spawnedWorker, worker); }

    float timeRecycle = 30;                              ///< Seconds that a drop lives.
    std::vector<float> RareWorkerRate;                   ///< The weight of each quality.
    std::vector<PityData<WorkerQuality>> qualityPities;  ///< The first that is full wins.
    PityTry rebirthPity;
    Ref<AudioClip> spawnSound;
};
