/*
 * Implements two independent kinds of floor. One derives its state from its slots and stores
 * nothing itself, while the other saves a purchase flag, restores its toggler from it at start,
 * and opens a set of slots at the moment of purchase.
 */
#include "game/houses/HouseFloor.h"

#include <algorithm>

#include "foundation/animation/TogglerGroupKVT.h"
#include "foundation/core/ComponentExtensionKVT.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/houses/WorkerSlotSaverKVT.h"
#include "game/ui/WorldButtons.h"

namespace {
const Register<HouseFloor, HouseFloorKVT> classes;
}

void HouseFloor::Describe(Fields<HouseFloor>& fields) {
    fields.Add("slots", &HouseFloor::slots).Add("main", &HouseFloor::main);
}

bool HouseFloor::HasUnlocked() const {
    // One open slot is enough, and a floor without slots counts as locked.
    return std::ranges::any_of(slots, [](const auto& saver) { return !saver->IsLocked(); });
}

bool HouseFloor::Has(Ref<WorkerSlotSaverKVT> saver) const {
    return ComponentExtensionKVT::ContainComponent(slots, saver);
}

void HouseFloor::Test() const { Log::Info("{} Active: {}", Object().Name(), HasUnlocked()); }

void HouseFloorKVT::Describe(Fields<HouseFloorKVT>& fields) {
    using Self = HouseFloorKVT;
    fields.Add("id", &Self::id).Add("unlockPrice", &Self::unlockPrice).Add("buyButton", &Self::buyButton);
    fields.Add("toggler", &Self::toggler).Add("defaultUnlockSlots", &Self::defaultUnlockSlots);
}

void HouseFloorKVT::OnStart() {
    buyButton->OnBuySuccess = {this, &HouseFloorKVT::OnBuy};
    buyButton->SetPrice(unlockPrice);
    // Only the toggler is restored here; the default slots are unlocked in OnBuy alone, not again
    // on each start.
    toggler->SetState(PlayerPrefsExtension::GetBool(UnlockedKey()));
}

void HouseFloorKVT::OnBuy() {
    PlayerPrefsExtension::SetBool(UnlockedKey(), true);
    toggler->Open();
    for (const auto& saver : defaultUnlockSlots) saver->Unlock();
}
