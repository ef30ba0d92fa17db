/*
 * Keeps a sample worker standing at the spawn point and hands it over once either button reports a
 * successful purchase. OnStart wires both buttons to the same handler, price and hands-free check,
 * then puts out the first worker.
 */
#include "game/economy/GetWorkerPointPMR.h"

#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"

namespace {
const Register<GetWorkerPointPMR> classes;
}

void GetWorkerPointPMR::Describe(Fields<GetWorkerPointPMR>& fields) {
    using Self = GetWorkerPointPMR;
    fields.Add("data", &Self::data).Add("spawnPoint", &Self::spawnPoint);
    fields.Add("watchButton", &Self::watchButton).Add("buyButton", &Self::buyButton);
}

void GetWorkerPointPMR::OnStart() {
    // With no current world the stand stays empty and its buttons unwired.
    if (!CurrentWorld()) return;
    watchButton->location = buyButton->location = "get_worker_map_" + data->ID;
    watchButton->OnGetSucess = buyButton->OnGetSucess = {this, &GetWorkerPointPMR::Get};
    watchButton->CanPay = buyButton->CanPay = [] { return Player()->CheckHandsFree(); };
    watchButton->SetTotal(data->AdsPrice);
    buyButton->SetPrice(data->AdsPrice);
    SpawnWorker();
}

void GetWorkerPointPMR::SpawnWorker() {
    worker = WorkerKVT::Create(data, spawnPoint);
    worker->EnterSlot(spawnPoint);
}

// The shown worker goes to the player first, because SpawnWorker overwrites the reference with its
// replacement.
void GetWorkerPointPMR::Get() {
    Player()->workerCollector->CollectPaid(worker);
    SpawnWorker();
}
