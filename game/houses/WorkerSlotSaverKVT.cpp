/*
 * Keeps the stored state of one slot and applies it to the scene. The property methods read and
 * write the store directly and hold no copy, so a change there does not reach the slot by itself.
 * For the player's house the stored lock, worker and money are put back, while a bot's house
 * starts from the default lock. Later the slot reports each worker that it gains or loses.
 */
#include "game/houses/WorkerSlotSaverKVT.h"

#include <algorithm>

#include "engine/core/Prefs.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/app/Game.h"
#include "game/houses/HouseFloor.h"
#include "game/houses/MoneyProducerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/ui/WorldButtons.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/SceneHelpers.h"
#include "game/world/WorldDataKVT.h"
#include "services/ads/AdManager.h"

namespace {
const Register<WorkerSlotSaverKVT> classes;
}

void WorkerSlotSaverKVT::Describe(Fields<WorkerSlotSaverKVT>& fields) {
    using Self = WorkerSlotSaverKVT;
    fields.Add("ID", &Self::ID).Add("defaultLock", &Self::defaultLock).Add("UnlockPrice", &Self::UnlockPrice);
    fields.Add("slot", &Self::slot).Add("producer", &Self::producer).Add("lockGroup", &Self::lockGroup);
    fields.Add("unlockButton", &Self::unlockButton).Add("viewPoint", &Self::viewPoint);
    fields.Add("unlockParticle", &Self::unlockParticle);
}

std::string WorkerSlotSaverKVT::WorkerID() const { return Prefs::GetString(worker_id_key()); }
void WorkerSlotSaverKVT::SetWorkerID(std::string_view id) { Prefs::SetString(worker_id_key(), id); }
BigNumberKVT WorkerSlotSaverKVT::Money() const { return PlayerPrefsExtension::GetBigNumber(worker_money_key()); }
void WorkerSlotSaverKVT::SetMoney(BigNumberKVT value) { PlayerPrefsExtension::SetBigNumber(worker_money_key(), value); }
// The default lock counts only until a value has been stored for this slot.
bool WorkerSlotSaverKVT::IsLocked() const { return PlayerPrefsExtension::GetBool(slot_locked_key(), defaultLock); }
void WorkerSlotSaverKVT::SetIsLocked(bool value) { PlayerPrefsExtension::SetBool(slot_locked_key(), value); }
DateTime WorkerSlotSaverKVT::SaveTime() const { return PlayerPrefsExtension::GetDateTime(saveTimeKey()); }
void WorkerSlotSaverKVT::SetSaveTime(DateTime value) { PlayerPrefsExtension::SetDateTime(saveTimeKey(), value); }
int WorkerSlotSaverKVT::CurrentLevel() const { return PlayerPrefsExtension::GetCount(levelKey()); }
void WorkerSlotSaverKVT::SetCurrentLevel(int value) { Prefs::SetInt(levelKey(), value); }

float WorkerSlotSaverKVT::GetTimeWait(float totalTime) const {
    const double passed = DateTime::Now().SecondsSince(SaveTime());
    Log::Info("Time passed: {}", passed);
    // The wait never falls below zero: of 60 seconds, 45 passed leave 15, and 90 passed leave 0.
    return std::max(totalTime - static_cast<float>(passed), 0.0f);
}

void WorkerSlotSaverKVT::OnStart() { unlockButton->OnClickEvent.Add(this, &WorkerSlotSaverKVT::ClickUnlock); }

void WorkerSlotSaverKVT::LoadPlayerData() {
    worldId = CurrentWorld()->ID;
    // Owner and lock come before the worker, because the slot sets its buttons by owner as the
    // worker is placed.
    SetPlayer(true);
    SetLock(IsLocked());
    producer->OnUpdateMoney = {this, &WorkerSlotSaverKVT::OnUpdateMoney};
    // If the stored ID matches no worker of this world, the slot stays empty and the stored money
    // is not loaded.
    if (const auto data = CurrentWorld()->AllWorkers->GetData(WorkerID())) {
        slot->InitWorker(data);
        producer->Init(Money());
    }
    Object().SetActive(true);
}

void WorkerSlotSaverKVT::InitBot() {
    SetPlayer(false);
    SetLock(defaultLock);
    // In a bot's house a slot that is locked by default is hidden altogether, so `LoadPlayerData`
    // has to show the object again.
    Object().SetActive(!defaultLock);
}

void WorkerSlotSaverKVT::SetPlayer(bool isPlayer) {
    slot->SetOwner(isPlayer);
    unlockButton->SetInteractable(isPlayer);
}

// Changes only the slot and its lock display. The stored lock is written by `SetIsLocked`, so a
// lasting change needs both calls, as in `Unlock`.
void WorkerSlotSaverKVT::SetLock(bool isLocked) {
    slot->SetLock(isLocked);
    lockGroup->SetActive(isLocked);
}

void WorkerSlotSaverKVT::SetWorker(const WorkerKVT& worker) { SetWorkerID(worker.Data->ID); }

void WorkerSlotSaverKVT::RemoveWorker() {
    SetWorkerID("");
    // The level belongs to the worker that left, so the next one in this slot starts at 0.
    SetCurrentLevel(0);
}

void WorkerSlotSaverKVT::Unlock() {
    SetIsLocked(false);
    SetLock(false);
    // A slot may belong to no listed floor, and then only the slot itself opens.
    if (const auto floor = slot->House->GetFloor(this)) floor->Unlock();
    OnUnlocked();
    unlockParticle->Play();
}

void WorkerSlotSaverKVT::ClickUnlock() {
    const auto onReward = [this] {
        Track("unlock_slot", {{"id", ID}});
        Unlock();
    };
    // The click only asks for the video. The slot opens in the reward callback.
    API::AdManager::Ins()->ShowRewardedVideo("unlock_slot", {this, onReward});
}
