#pragma once

#include "controller/CharacterContacts.h"
#include "game/Prelude.h"

namespace engine {
class CapsuleMover;
}

namespace NQExtension {
class TogglerGroupKVT;
}

class WorkerHouseKVT;

/// Where a carried worker is still contested. Leaving it secures the worker.
class StealZoneKVT : public Component, public ICharacterEnterTriggerKVT, public ICharacterExitTriggerKVT {
public:
    void OnCharacterEnter(CapsuleMover& character) override;
    void OnCharacterExit(CapsuleMover& character) override;
};

/// Takes the worker that the player carries into a house.
class StealTriggerKVT : public Component, public ICharacterStayTriggerKVT, public ICharacterEnterTriggerKVT {
public:
    static void Describe(Fields<StealTriggerKVT>& fields);

    void OnCharacterStay(CapsuleMover& character) override;
    void OnCharacterEnter(CapsuleMover& character) override;

private:
    Ref<WorkerHouseKVT> workerHouse;
};

/// Keeps a group open while the player stands inside.
class TogglerTriggerKVT : public Component, public ICharacterEnterTriggerKVT, public ICharacterExitTriggerKVT {
public:
    static void Describe(Fields<TogglerTriggerKVT>& fields);

    void OnCreate() override;
    void OnCharacterEnter(CapsuleMover& character) override;
    void OnCharacterExit(CapsuleMover& character) override;

private:
    Ref<TogglerGroupKVT> group;
};

class StealZoneDetectorKVT : public Component {};
