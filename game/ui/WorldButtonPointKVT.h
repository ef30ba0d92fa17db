#pragma once

#include "controller/CharacterContacts.h"
#include "engine/content/ContentEvent.h"
#include "foundation/gui/UIFollowPointKVT.h"
#include "game/Prelude.h"

namespace engine {
class CapsuleMover;
}

/// Something that the player's test key can press.
class IClicktable {
public:
    virtual ~IClicktable() = default;
    virtual void OnClickUIButton() = 0;
    virtual bool Clictable() const = 0;
};

/// A trigger volume that shows a button `T` over itself while the player stands in it and it is interactable.
template <class T>
class WorldButtonPointKVT : public UIFollowPointKVT<T>,
                            public IClicktable,
                            public ICharacterEnterTriggerKVT,
                            public ICharacterExitTriggerKVT {
public:
    static void Describe(Fields<WorldButtonPointKVT>& fields) {
        fields.template Include<UIFollowPointKVT<T>>().Add("OnClickEvent", &WorldButtonPointKVT::OnClickEvent);
    }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) {
        interactable = value;
        ShowOrHide();
    }

    bool Clictable() const override { return interactable; }
    /// A kind that pays does so after this.
    void OnClickUIButton() override { OnClickEvent.Raise(); }

    void OnCharacterEnter(CapsuleMover& /*character*/) override {
        playerInside = true;
        ShowOrHide();
    }

    void OnCharacterExit(CapsuleMover& /*character*/) override {
        playerInside = false;
        ShowOrHide();
    }

    ContentEvent<> OnClickEvent;

protected:
    /// Has a button that is on show filled anew.
    void RefreshFollower() {
        if (this->spawnedFollower) this->OnSpawnFollower(this->spawnedFollower);
    }

private:
    void ShowOrHide() {
        if (!interactable || !playerInside || !this->Object().IsActive()) return this->DestroyFollower();
        this->RespawnFollower();
        this->spawnedFollower->OnClick = {this, [this] { OnClickUIButton(); }};
    }

    bool interactable = true;
    bool playerInside = false;
};
