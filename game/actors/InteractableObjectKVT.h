/*
 * Declares the contract for usable objects: a subclass supplies its reaction and its reset, while
 * this base decides when each is called.
 */
#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/actors/CharacterAnimatorKVT.h"

namespace engine {
class AudioClip;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace NQExtension {
class RecyclableObjectKVT;
}

class PlayerKVT;

/// A base for things in the world that the player acts on.
class InteractableObjectKVT : public Component {
public:
    static void Describe(Fields<InteractableObjectKVT>& fields);

    bool interactable() const;
    void SetInteractable(bool value);
    void Interact(PlayerKVT& player);
    void ResetStates() { Init(true); }

    // A subclass that overrides this must still call ResetStates, or its Init will not run at the
    // start.
    void OnStart() override { ResetStates(); }
    void OnLateUpdate() override;

    ::ActionType ActionType = ::ActionType::Attack;
    Ref<SceneObject> ActionPoint;
    bool IsSelected = false;  ///< For this frame.

protected:
    // Reached through Interact only while the main collider is enabled, so an override need not
    // test that again.
    virtual void BeInteract(PlayerKVT& player) = 0;
    virtual void Init(bool isInteractable) = 0;

private:
    Ref<Collider> mainCollider;
    Ref<ParticleSystem> effect;
    Ref<RecyclableObjectKVT> recylableEffect;
    Ref<SceneObject> selection;
    std::vector<Ref<AudioClip>> interactSounds;
};
