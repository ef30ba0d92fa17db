/*
 * Offers the money popup while the player moves, provided that the game is running, the player is
 * not stealing and an interstitial could be shown. One timer spaces the popups and a second one
 * limits how often a move leads to the remaining checks. The spacing comes from the remote values
 * and starts again when a popup closes.
 */
#include "game/economy/BonusMoneyManagerPMR.h"

#include "game/actors/PlayerKVT.h"
#include "game/app/AppManagerKVT.h"
#include "game/app/AppRemoteDatasKVT.h"
#include "game/app/DataManagerKVT.h"
#include "game/app/Game.h"
#include "game/app/GameplayTimeKVT.h"
#include "game/ui/GetMoneyGUIPMR.h"
#include "services/ads/AdManager.h"

namespace {
const Register<BonusMoneyManagerPMR> classes;
}

void BonusMoneyManagerPMR::Describe(Fields<BonusMoneyManagerPMR>& fields) {
    fields.Add("timer", &BonusMoneyManagerPMR::timer).Add("delayTimer", &BonusMoneyManagerPMR::delayTimer);
}

void BonusMoneyManagerPMR::OnStart() {
    PlayerKVT::OnMove.Add(this, &BonusMoneyManagerPMR::OnPlayerMove);
    timer.ResetNextTime();
    StartRoutine(IEWaitRemoteValues());
    API::AdManager::OnResetTimeShowFull.Add(this, [this] {
        Log::Info("Reset time show full");
        timer.ResetNextTime();
    });
}

Routine BonusMoneyManagerPMR::IEWaitRemoteValues() {
    // The delay is set twice. Once play begins it takes the value held at that moment, so popups
    // need not wait for the network; when the remote values arrive it is set again, without
    // restarting the wait.
    co_await Until([] { return AppManagerKVT::Ins()->IsInitialized; });
    OnFetchComplete();
    timer.ResetNextTime();
    co_await Until(API::RemoteConfigManager::HasArrived);
    OnFetchComplete();
}

void BonusMoneyManagerPMR::OnFetchComplete() { timer.SetTimeDelay(AppRemoteDatasKVT::Ins()->TimeDelayShowGetMoney); }

void BonusMoneyManagerPMR::OnPlayerMove() {
    const auto app = AppManagerKVT::Ins();
    if (!DataManagerKVT::HasLoaded() || !app->IsInitialized || Player()->IsStealing() || !app->CanShowInter()) return;
    // The order counts: the checks to the right run only when delayTimer lets the move through,
    // and the popup timer is not called while a popup is open.
    if (!delayTimer.Call() || isShowingPopup || !CanShowPopup()) return;
    isShowingPopup = true;
    const auto onClose = [this] {
        // The wait is counted from the closing of the popup, so the time it stays open does not
        // shorten the gap to the next.
        timer.ResetNextTime();
        isShowingPopup = false;
    };
    OpenScreen<GetMoneyGUIPMR>()->OnClose({this, onClose});
}

// While SpamAds holds, the popup timer is not asked at all, and only delayTimer and the ad checks
// hold popups back.
bool BonusMoneyManagerPMR::CanShowPopup() { return CanShowInter() && (SpamAds() || timer.Call()); }

bool BonusMoneyManagerPMR::CanShowInter() const {
    return API::AdManager::Ins()->IsInterReady() && API::AdManager::Ins()->CanShowFull();
}

bool BonusMoneyManagerPMR::SpamAds() const {
    const auto remote = AppRemoteDatasKVT::Ins();
    // Compares the play time of all runs together, in seconds: with MinuteSpamInter at 10 it must
    // exceed 600.
    return remote->CanSpamAds && GameplayTimeKVT::Ins()->PlayTime() > static_cast<float>(remote->MinuteSpamInter) * 60;
}
