/*
 * Declares a floor shown according to its slots and a floor unlocked by purchase. They share no
 * state or base beyond Component.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "game/Prelude.h"

namespace NQExtension {
class TogglerGroupKVT;
}

class BuyButtonPointKVT;
class WorkerSlotSaverKVT;

/// An upper floor, whose body shows once one of its slots is open.
class HouseFloor : public Component {
public:
    static void Describe(Fields<HouseFloor>& fields);

    // Reads the slots, so their lock state must be settled before this call. Unlock shows the body
    // without asking them.
    void Init() { main->SetActive(HasUnlocked()); }
    void Unlock() { main->SetActive(true); }
    bool HasUnlocked() const;
    bool Has(Ref<WorkerSlotSaverKVT> saver) const;
    void Test() const;

private:
    std::vector<Ref<WorkerSlotSaverKVT>> slots;
    Ref<SceneObject> main;
};

/// A floor that is bought with money.
class HouseFloorKVT : public Component {
public:
    static void Describe(Fields<HouseFloorKVT>& fields);

    void OnBuy();
    void OnStart() override;

private:
    std::string UnlockedKey() const { return "floor_unlocked_" + id; }

    // Part of the save key, so floors sharing an id share one purchase, and changing it loses the
    // saved one.
    std::string id;
    BigNumberKVT unlockPrice;
    Ref<BuyButtonPointKVT> buyButton;
    Ref<TogglerGroupKVT> toggler;
    std::vector<Ref<WorkerSlotSaverKVT>> defaultUnlockSlots;
};
