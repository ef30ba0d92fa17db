/*
 * Runs a character's abilities in component order, and lets one that locks hold back later ones of
 * its group. Locks last for a single `Process` call, as the list is cleared at its start.
 */
#include "controller/CharacterAbilityKVT.h"

#include <algorithm>

#include "controller/SimpleCharacterControllerKVT.h"

using namespace engine;

namespace SimpleCharacter {

void CharacterAbilityKVT::Describe(Fields<CharacterAbilityKVT>& fields) {
    fields.Require<SimpleCharacterControllerKVT>();
}

void CharacterAbilityKVT::OnCreate() {
    controller = GetComponent<SimpleCharacterControllerKVT>();
    Init();
}

CharacterAbilityProcessorKVT::CharacterAbilityProcessorKVT(SimpleCharacterControllerKVT& owner)
    : abilities(owner.Object().GetComponents<CharacterAbilityKVT>()), controller(owner) {}

void CharacterAbilityProcessorKVT::Process() {
    lockGroupIDs.clear();
    for (const Ref<CharacterAbilityKVT>& ability : abilities) {
        // Asked before each ability, because one of them may deactivate the controller midway, as
        // climbing does.
        if (!controller->IsActivated()) return;
        if (!ability->IsEnabled() || std::ranges::count(lockGroupIDs, ability->GroupID()) > 0) continue;
        ability->Process();
        if (ability->UseGroup() && ability->IsLock()) lockGroupIDs.push_back(ability->GroupID());
    }
}

}  // namespace SimpleCharacter
