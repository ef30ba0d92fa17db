#pragma once

#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

/// Opens the free-money popup while the player walks, but only when an interstitial could follow it.
class BonusMoneyManagerPMR : public Singleton<BonusMoneyManagerPMR> {
public:
    static void Describe(Fields<BonusMoneyManagerPMR>& fields);

    /// A yes that had to wait for the timer re-arms it.
    bool CanShowPopup();
    /// After enough play in all, the popup comes as often as interstitials may.
    bool SpamAds() const;
    bool CanShowInter() const;
    void OnFetchComplete();

    void OnStart() override;

private:
    Routine IEWaitRemoteValues();
    void OnPlayerMove();

    FixedCooldownTimerKVT timer;       ///< Between two popups; its delay is a remote value.
    FixedCooldownTimerKVT delayTimer;  ///< Between two checks.
    bool isShowingPopup = false;
};
