#pragma once

#include "game/Prelude.h"

class HardCurrencyBuyPoint;
class WatchAdsButtonKVT;
class WorkerDataKVT;
class WorkerKVT;

/// A stand that sells one kind of worker, and never runs out. It sells nothing to a player who carries a worker.
class GetWorkerPointPMR : public Component {
public:
    static void Describe(Fields<GetWorkerPointPMR>& fields);
    void OnStart() override;

private:
    void SpawnWorker();
    void Get();

    Ref<WorkerDataKVT> data;
    Ref<SceneObject> spawnPoint;
    Ref<WatchAdsButtonKVT> watchButton;
    Ref<HardCurrencyBuyPoint> buyButton;
    Ref<WorkerKVT> worker;  ///< The one on show.
};
