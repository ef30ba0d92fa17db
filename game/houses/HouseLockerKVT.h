#pragma once

#include "controller/CharacterContacts.h"
#include "game/Prelude.h"

namespace NQExtension {
class TogglerGroupKVT;
}

namespace engine {
class AudioClip;
class CapsuleMover;
class Label;
}  // namespace engine

class AddBarrierTimeButtonKVT;
class WatchAdsButtonKVT;

/// The barrier of one house. While it is up, nobody steals from the house.
class HouseLockerKVT : public Component {
public:
    static void Describe(Fields<HouseLockerKVT>& fields);

    static float baseLockTime();

    /// Starts the lock, or adds to a running one. Counts game time.
    void Lock(float seconds);
    void Lock() { Lock(baseLockTime()); }
    void RandLock();
    /// Breaks the lock.
    void Unlock();
    bool IsLocked() const { return isLocked; }

    void OnStart() override;

    Event<float> OnUpdateTime;  ///< Seconds left, each frame of the countdown.
    Event<bool> OnUpdateState;

    Ref<SceneObject> movePoint;  ///< Where a bot walks to lock it.
    float timeLock = 0;          ///< Seconds left.
    double lastUnlockTime = 0;   ///< When it was last broken; running out does not count.

private:
    Routine IELock();
    void SetLock(bool locked);
    void ClickUnlock() { Unlock(); }

    Ref<TogglerGroupKVT> toggler;
    Ref<WatchAdsButtonKVT> unlockButton;  ///< Optional.
    RoutineHandle countdown;
    bool isLocked = false;
};

/// The pad that locks the house when the player steps onto it.
class LockerGroupKVT : public Component, public ICharacterEnterTriggerKVT {
public:
    static void Describe(Fields<LockerGroupKVT>& fields);

    void OnStart() override;
    void OnCharacterEnter(CapsuleMover& character) override;

private:
    void UpdateTime(float seconds);
    void UpdateLock(bool locked);

    Ref<Label> timeText;
    Ref<TogglerGroupKVT> toggler;
    Ref<AudioClip> lockSound;
    Ref<HouseLockerKVT> locker;
};

/// Adds minutes to the lock for an ad.
class AddBarrierTimeKVT : public Component {
public:
    static void Describe(Fields<AddBarrierTimeKVT>& fields);

    void OnEnable() override { StartRoutine(IEWait()); }
    void OnStart() override;

private:
    Routine IEWait();
    void ClickAddTime();

    Ref<Label> timeText;
    Ref<HouseLockerKVT> locker;
    Ref<AddBarrierTimeButtonKVT> addTimeButton;
    int timeAdd = 0;  ///< Minutes.
};
