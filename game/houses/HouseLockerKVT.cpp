/*
 * Runs a house's timed lock and the pads and buttons that feed it. Lock tops up timeLock, a single
 * IELock routine drains it frame by frame, and SetLock passes each state change to listeners, the
 * unlock button and the toggler. The pad starts a lock only when none is running, whereas the ad
 * button adds its minutes either way.
 */
#include "game/houses/HouseLockerKVT.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/ui/Label.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/AppRemoteDatasKVT.h"
#include "game/ui/WorldButtons.h"
#include "services/ads/AdManager.h"

namespace {
const Register<HouseLockerKVT, LockerGroupKVT, AddBarrierTimeKVT> classes;
}

void HouseLockerKVT::Describe(Fields<HouseLockerKVT>& fields) {
    using Self = HouseLockerKVT;
    fields.Add("toggler", &Self::toggler).Add("unlockButton", &Self::unlockButton).Add("movePoint", &Self::movePoint);
}

float HouseLockerKVT::baseLockTime() { return AppRemoteDatasKVT::Ins()->LockBaseTime; }

void HouseLockerKVT::OnStart() {
    if (unlockButton) {
        unlockButton->location = "unlock_house";
        unlockButton->OnGetSucess = {this, &HouseLockerKVT::ClickUnlock};
        unlockButton->SetTotal(3);
    }
    SetLock(false);
}

void HouseLockerKVT::Lock(float seconds) {
    // The countdown may leave timeLock slightly below zero, and the clamp drops that debt: -0.02
    // plus 60 gives 60. With 20 seconds left, the same call gives 80.
    timeLock = std::max(timeLock, 0.0f) + seconds;
    // The countdown outlasts its time by a frame, and then simply goes on.
    if (countdown.IsDone()) countdown = StartRoutine(IELock());
}

void HouseLockerKVT::RandLock() { Lock(Random::Range(15.0f, baseLockTime())); }

void HouseLockerKVT::Unlock() {
    // The countdown must stop before the state is reset. Clearing timeLock then keeps the next
    // Lock from adding to the broken lock's remainder.
    StopAllRoutines();
    SetLock(false);
    timeLock = 0;
    lastUnlockTime = Time::Now();
}

Routine HouseLockerKVT::IELock() {
    SetLock(true);
    // The time is read afresh on each pass, so seconds added by Lock extend this loop without a
    // second routine or another state event. The last value raised can be slightly negative.
    while (timeLock > 0) {
        timeLock -= Time::Delta();
        OnUpdateTime.Raise(timeLock);
        co_await NextFrame();
    }
    SetLock(false);
}

void HouseLockerKVT::SetLock(bool locked) {
    // Set before the event, so a listener that asks IsLocked gets the new state.
    isLocked = locked;
    OnUpdateState.Raise(locked);
    if (unlockButton) unlockButton->SetInteractable(locked);
    toggler->SetState(locked);
}

void LockerGroupKVT::Describe(Fields<LockerGroupKVT>& fields) {
    using Self = LockerGroupKVT;
    fields.Add("timeText", &Self::timeText).Add("toggler", &Self::toggler).Add("lockSound", &Self::lockSound);
    fields.Add("locker", &Self::locker);
}

void LockerGroupKVT::OnStart() {
    UpdateLock(false);
    locker->OnUpdateState.Add(this, &LockerGroupKVT::UpdateLock);
    locker->OnUpdateTime.Add(this, &LockerGroupKVT::UpdateTime);
}

void LockerGroupKVT::UpdateTime(float seconds) {
    timeText->SetText("Locked: " + DateTimeExtensionKVT::ToMinuteFormat(seconds));
}
void LockerGroupKVT::UpdateLock(bool locked) { toggler->SetState(locked); }

void LockerGroupKVT::OnCharacterEnter(CapsuleMover& /*character*/) {
    // Stepping on the pad again during a lock neither adds time nor replays the sound.
    if (locker->IsLocked()) return;
    AudioManager::TryPlaySFX(lockSound);
    locker->Lock();
}

void AddBarrierTimeKVT::Describe(Fields<AddBarrierTimeKVT>& fields) {
    using Self = AddBarrierTimeKVT;
    fields.Add("timeText", &Self::timeText).Add("locker", &Self::locker).Add("addTimeButton", &Self::addTimeButton);
}

void AddBarrierTimeKVT::OnStart() { addTimeButton->OnClickEvent.Add(this, &AddBarrierTimeKVT::ClickAddTime); }

Routine AddBarrierTimeKVT::IEWait() {
    // The remote value is read only once the app is initialized; until then timeAdd stays 0.
    co_await Until([] { return AppManagerKVT::Ins() && AppManagerKVT::Ins()->IsInitialized; });
    timeAdd = addTimeButton->time = AppRemoteDatasKVT::Ins()->AddBarrierTimeKVT;
    timeText->SetText(fmt::format("+{0} minutes", timeAdd));
}

void AddBarrierTimeKVT::ClickAddTime() {
    // Lock counts seconds, so 2 minutes become 120.
    API::AdManager::Ins()->ShowRewardedVideo("add_barrier_time", {this, [this] { locker->Lock(timeAdd * 60.0f); }});
}
