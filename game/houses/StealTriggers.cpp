/*
 * These triggers turn the player's movement into steal actions. Each callback looks for a player
 * component on the character and ignores characters without one. Zones tell the player when it
 * crosses their border, a house trigger hands the player's collector to its house for as long as
 * the player stays, and the toggler opens and closes a group.
 */
#include "game/houses/StealTriggers.h"

#include "engine/physics/CapsuleMover.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/ui/RebirthGUI.h"
#include "game/workers/ItemStorageKVT.h"

namespace {
const Register<StealZoneKVT, StealTriggerKVT, TogglerTriggerKVT, StealZoneDetectorKVT> classes;
}

void StealZoneKVT::OnCharacterEnter(CapsuleMover& character) {
    if (const auto player = character.GetComponent<PlayerKVT>()) player->EnterStealZone();
}

void StealZoneKVT::OnCharacterExit(CapsuleMover& character) {
    if (const auto player = character.GetComponent<PlayerKVT>()) player->ExitStealZone();
}

void StealTriggerKVT::Describe(Fields<StealTriggerKVT>& fields) {
    fields.Add("workerHouse", &StealTriggerKVT::workerHouse);
}

// This repeats while the player stays, so a slot that becomes free later still takes the worker.
// `Steal` returns at once when nothing is carried.
void StealTriggerKVT::OnCharacterStay(CapsuleMover& character) {
    if (const auto player = character.GetComponent<PlayerKVT>())
        workerHouse->Steal(*player->workerCollector, true, "player");
}

void StealTriggerKVT::OnCharacterEnter(CapsuleMover& character) {
    const auto player = character.GetComponent<PlayerKVT>();
    // The rebirth screen opens only for a player who carries a worker to a house without a free
    // slot.
    if (!player || !player->workerCollector->CollectedWorker || workerHouse->HasAvailableSlot()) return;
    OpenScreen<RebirthGUI>();
    Notify("Full slot! Rebirth to unlock more slots");
}

void TogglerTriggerKVT::Describe(Fields<TogglerTriggerKVT>& fields) { fields.Add("group", &TogglerTriggerKVT::group); }

void TogglerTriggerKVT::OnCreate() { group->Close(); }

void TogglerTriggerKVT::OnCharacterEnter(CapsuleMover& character) {
    if (character.GetComponent<PlayerKVT>()) group->Open();
}

void TogglerTriggerKVT::OnCharacterExit(CapsuleMover& character) {
    if (character.GetComponent<PlayerKVT>()) group->Close();
}
