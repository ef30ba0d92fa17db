/*
 * Runs the common part of using a world object: feedback first, then the subclass's reaction if
 * the object is enabled. The main collider's enabled state is the only record of whether it can be
 * used.
 */
#include "game/actors/InteractableObjectKVT.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/app/Game.h"

void InteractableObjectKVT::Describe(Fields<InteractableObjectKVT>& fields) {
    using Self = InteractableObjectKVT;
    fields.Add("ActionType", &Self::ActionType).Add("ActionPoint", &Self::ActionPoint);
    fields.Add("mainCollider", &Self::mainCollider).Add("effect", &Self::effect);
    fields.Add("recylableEffect", &Self::recylableEffect).Add("selection", &Self::selection);
    fields.Add("interactSounds", &Self::interactSounds);
}

bool InteractableObjectKVT::interactable() const { return mainCollider->IsEnabled(); }
void InteractableObjectKVT::SetInteractable(bool value) { mainCollider->SetEnabled(value); }

// Reads and clears the flag in one step, so the marker goes out unless IsSelected is set again
// before the next late update.
void InteractableObjectKVT::OnLateUpdate() { selection->SetActive(std::exchange(IsSelected, false)); }

void InteractableObjectKVT::Interact(PlayerKVT& player) {
    if (effect) effect->Play();
    if (recylableEffect) Spawn(recylableEffect, ActionPoint->Position());
    AudioManager::TryPlaySFX(ListExtensionKVT::RandomElement(interactSounds));
    // Tested last, so the effects and the sound play even when the reaction is withheld.
    if (interactable()) BeInteract(player);
}
