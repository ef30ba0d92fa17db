// The interstitial, the rewarded ad and the app-open ad, and the pacing that keeps them apart.
#include <algorithm>

#include "engine/core/Time.h"
#include "services/ads/AdManager.h"

using namespace engine;

namespace API::inline Ads {
namespace {

constexpr int MostDoublings = 6;  ///< Of the wait before an interstitial is loaded again.
constexpr int MostCountedAds = 3;
constexpr float RefocusDelay = 0.2f;

std::string Summary(const AdInfo& ad) {
    return fmt::format("{0} {1} {2} {0}", ad.AdUnitIdentifier, ad.NetworkName, ad.AdFormat);
}

// The end is exclusive: with 30 seconds since 100, a time of 129.9 is within and 130 is not.
bool IsWithin(int seconds, double since) { return Time::RealNow() < since + seconds; }

}  // namespace

// Restarts the gap before the next interstitial. Rewarded ads and a new remote record restart it
// too, not just interstitials.
void AdManager::ResetTimeShowFull() {
    lastTimeShowFull = Time::RealNow();
    OnResetTimeShowFull.Raise();
}

void AdManager::ResetLastTimeShowAOA() { lastTimeShowAOA = Time::RealNow(); }

void AdManager::ResetLastTimeCloseRewardInter() { lastTimeCloseRewardInter = Time::RealNow(); }

void AdManager::ListenToInter() {
    AdCallbacks& on = network->On(AdKind::Interstitial);
    on.Loaded.Add(this, [this](const AdInfo& ad) {
        curRetryFull = 0;
        Log("AdLoaded " + Summary(ad));
    });
    on.LoadFailed.Add(this, [this](const AdError& error) {
        Log("Interstitial failed to load: " + error.Message);
        StartRoutine(IERetryInter());
    });
    on.Displayed.Add(this, [this](const AdInfo& ad) {
        // Both clocks are set here and again on closing, so the waits count from the moment the ad
        // has gone, not from when it appeared.
        ResetTimeShowFull();
        ResetLastTimeCloseRewardInter();
        OnInterShowed.Raise();
        OnShowAdsSucess.Raise(AdName::Inter, ad.Placement);
        Log("AdDisplayed " + Summary(ad));
    });
    on.DisplayFailed.Add(this, [this](const AdError& error) {
        Log::Error(error.Message);
        // A failed display ends like a closed ad: the next one is loaded and the caller's onClosed
        // still runs, so the game is not left waiting.
        LoadInter();
        StartRoutine(IECompleteFull());
    });
    on.Clicked.Add(this, [this](const AdInfo& ad) {
        OnClickAds.Raise(AdName::Inter, ad.Placement);
        AdsLeaveApp();
        // Counts towards MaxClickFull in RequestInter and is not reset while the game runs.
        ++numClickFull;
    });
    on.Hidden.Add(this, [this] {
        ResetLastTimeCloseRewardInter();
        ResetTimeShowFull();
        LoadInter();
        StartRoutine(IECompleteFull());
        // The saved count stops at 3; after that, closing an ad no longer writes to the store.
        if (const int count = AdSavedSettings::NumInterShowed(); count < MostCountedAds) {
            AdSavedSettings::SetNumInterShowed(count + 1);
        }
    });
}

void AdManager::RequestInter() {
    if (numClickFull >= RemoteSettings.MaxClickFull) return Log::Info("Cant request full");
    if (!IsInterReady()) LoadInter();
}

void AdManager::LoadInter() {
    network->Load(AdKind::Interstitial, Account().InterID);
    Log::Info("Load inter: " + Account().InterID);
}

Routine AdManager::IERetryInter() {
    // The wait doubles with each failure in a row: 2 seconds, then 4, 8, 16, 32 and 64, where it
    // stays from the sixth on. A successful load sets the count back to 0, so the next failure
    // waits 2 seconds again.
    co_await Seconds(1 << std::min(MostDoublings, ++curRetryFull));
    LoadInter();
}

bool AdManager::IsInterReady() const { return network->IsReady(Account().InterID); }

bool AdManager::CanShowFull() const {
    if (IsCheating || !isAdsInitialized) return false;
    // Two waits must both be over: the one after an app-open ad and the one between interstitials.
    // Whether an ad is loaded is a separate question, which ShowFull asks.
    return !IsWithin(RemoteSettings.TimeDelayInterAfterAOA, lastTimeShowAOA) && CheckTimeBetweenShowFull();
}

bool AdManager::CheckTimeBetweenShowFull() const {
    // With the last ad at 100 and a gap of 30, at 110 there are 20 seconds left and the answer is
    // no; at 130 nothing is left and it is yes. Only the logged figure is held at 0; the answer
    // uses the raw difference.
    const double left = lastTimeShowFull + RemoteSettings.TimeBetweenShowFull - Time::RealNow();
    if (showLog) Log(fmt::format("Show full available in {0} ", static_cast<float>(std::max(left, 0.0))));
    return left <= 0;
}

void AdManager::ShowFull(std::string_view location, Callback<> onClosed) {
    OnFullClosed = std::move(onClosed);
    if (isAdsInitialized && !IsCheating) {
        // Raised before the pacing is checked, so listeners also hear of requests that end without
        // an ad.
        OnCallShowAds.Raise(AdName::Inter, location, IsInterReady());
        if (CanShowFull() && IsInterReady()) {
            AdsLeaveApp();
            // Restarted before the ad appears, so a second call made before Displayed arrives is
            // already held back by the gap.
            ResetTimeShowFull();
            Log("Show inter: " + Account().InterID);
            return network->Show(AdKind::Interstitial, Account().InterID, location);
        }
    }
    StartRoutine(IECompleteFull());
}

Routine AdManager::IECompleteFull() {
    // The wait lets the ad's own callback, or the call to ShowFull, return before the game's code
    // runs.
    co_await NextFrame();
    OnFullClosed.RunOnce();
}

void AdManager::ListenToRewarded() {
    AdCallbacks& on = network->On(AdKind::Rewarded);
    on.Loaded.Add(this, [this] { currentRetryRewardedVideo = 0; });
    on.LoadFailed.Add(this, [this](const AdError& error) {
        Log("Rewarded ad failed to load with error code: " + error.Code);
        // A failed load is repeated at once, up to three times; the fourth failure in a row stops.
        // The count returns to 0 only when an ad loads, while ShowRewardedVideo can still ask for
        // one.
        if (currentRetryRewardedVideo >= maxRetryCount) return;
        ++currentRetryRewardedVideo;
        LoadRewarded();
    });
    on.Displayed.Add(this, [this](const AdInfo& ad) {
        OnVideoShowed.Raise();
        OnShowAdsSucess.Raise(AdName::Reward, ad.Placement);
        // Sets the clock without raising OnResetTimeShowFull; that event follows when the reward
        // is earned or the ad closes.
        lastTimeShowFull = Time::RealNow();
    });
    on.DisplayFailed.Add(this, [this](const AdError& error) {
        Log("Rewarded ad failed to display with error code: " + error.Code);
        LoadRewarded();
    });
    on.Clicked.Add(this, [this](const AdInfo& ad) {
        OnClickAds.Raise(AdName::Reward, ad.Placement);
        AdsLeaveApp();
    });
    // Only this event leads to the payment. Hidden merely restarts the clocks and loads the next
    // ad, so closing an ad without a reward pays nothing.
    on.Rewarded.Add(this, [this] {
        LoadRewarded();
        FinishRewardAds();
        if (const int count = AdSavedSettings::NumRewardShowed(); count < MostCountedAds) {
            AdSavedSettings::SetNumRewardShowed(count + 1);
        }
    });
    on.Hidden.Add(this, [this] {
        ResetLastTimeCloseRewardInter();
        ResetTimeShowFull();
        LoadRewarded();
    });
}

void AdManager::LoadRewarded() { network->Load(AdKind::Rewarded, Account().RewardedID); }

bool AdManager::IsRewardedReady() const { return network->IsReady(Account().RewardedID); }

void AdManager::ShowRewardedVideo(std::string_view location, Callback<> success) {
    // Stored before anything else, because both the cheat below and the later reward run it from
    // here.
    OnCompleteMethod = std::move(success);
    OnCallShowAds.Raise(AdName::Reward, location, IsRewardedReady());
    // When cheating, the reward is paid within this call, not a frame later.
    if (IsCheating) return OnCompleteMethod.RunOnce();
    if (!IsRewardedReady()) return LoadRewarded();

    AdsLeaveApp();
    Log("Show vd: " + Account().RewardedID);
    network->Show(AdKind::Rewarded, Account().RewardedID, location);
}

void AdManager::FinishRewardAds() { StartRoutine(IECompleteReward()); }

Routine AdManager::IECompleteReward() {
    // Restarted ahead of the wait, so that an interstitial requested by the reward's own callback
    // already meets the new gap.
    ResetTimeShowFull();
    co_await NextFrame();
    OnCompleteMethod.RunOnce();
}

void AdManager::ListenToAppOpen() {
    AdCallbacks& on = network->On(AdKind::AppOpen);
    on.Loaded.Add(this, &AdManager::CheckShowFirstAOA);
    on.LoadFailed.Add(this, [this](const AdError& error) {
        Log(fmt::format("LoadAOAFailed: {0} {1} - {2}", error.Code, Account().AppOpenAdsID, error.Message));
        LoadAppOpen();
    });
    on.Displayed.Add(this, [this](const AdInfo& ad) {
        OnShowAdsSucess.Raise(AdName::AOA, ad.Placement);
        // isBannerActive itself stays true, which is how Hidden knows to bring the banner back.
        if (isBannerActive) HideBanner();
        ResetLastTimeShowAOA();
    });
    on.DisplayFailed.Add(this, [this] {
        Log("ShowAOAFailed");
        LoadAppOpen();
    });
    on.Clicked.Add(this, [](const AdInfo& ad) { OnClickAds.Raise(AdName::AOA, ad.Placement); });
    on.Hidden.Add(this, [this] {
        LoadAppOpen();
        isAOAShowed = true;
        // ShowBanner still applies its own checks, so a banner clicked too often stays away.
        if (isBannerActive) ShowBanner();
        ResetLastTimeShowAOA();
    });
}

void AdManager::LoadAppOpen() { network->Load(AdKind::AppOpen, Account().AppOpenAdsID); }

void AdManager::WaitAOA() {
    timeFirstLoadAOA = Time::Now();
    // The limit runs from SetUp, so the time the network takes to start counts against it. When it
    // passes with no ad loaded, firstShowAOACalled is set as well, and an ad that loads later is
    // kept for a return to the game.
    tween::DelayedCall(this, RemoteSettings.MaxTimeLoadAOAInStart, [this] {
        if (firstShowAOACalled) return;
        Log("Cant show AOA. Time Over!");
        isAOAShowed = true;
        firstShowAOACalled = true;
    });
}

void AdManager::CheckShowFirstAOA() {
    const auto loadTime = static_cast<float>(Time::Now() - timeFirstLoadAOA);
    Log(fmt::format("Check show AOA: Total time Load: {0}. Max time load: {1}", loadTime,
                    RemoteSettings.MaxTimeLoadAOAInStart));
    // Runs after every load of an app-open ad, but only the first goes further; the later ones
    // just keep an ad ready.
    if (std::exchange(firstShowAOACalled, true)) return;

    if (loadTime > RemoteSettings.MaxTimeLoadAOAInStart) {
        Log("Skip AOA");
    } else if (!RemoteSettings.SkipAOAInFirstTimeLogin || AdSavedSettings::IsSkippedAOA()) {
        ShowAppOpen("first_open");
    } else {
        // On the first start with SkipAOAInFirstTimeLogin the ad is not shown, only the skip is
        // saved; from the next start on, the branch above is taken.
        AdSavedSettings::SetIsSkippedAOA(true);
    }
}

void AdManager::ShowAppOpen(std::string_view location) {
    Log(fmt::format("Show AOA: {}", location));
    // Comes before the checks, so even a call that shows nothing holds back the next refocus ad
    // and the next interstitial.
    ResetLastTimeShowAOA();
    if (IsCheating || !RemoteSettings.IsShowAOA) {
        Log("App-open ads are switched off");
        isAOAShowed = true;
        return;
    }

    const bool ready = network->IsReady(Account().AppOpenAdsID);
    OnCallShowAds.Raise(AdName::AOA, location, ready);
    if (!ready) return;
    network->Show(AdKind::AppOpen, Account().AppOpenAdsID, location);
    AdsLeaveApp();
}

void AdManager::AppFocus(bool focus) {
    Log(fmt::format("Application focuse: {}", focus ? "True" : "False"));
    // Leaving again within the 0.2 seconds cancels the pending check, and quick changes of focus
    // never leave two of them waiting.
    waitShowAOAFocusTween.Kill();
    if (focus) waitShowAOAFocusTween = tween::DelayedCall(this, RefocusDelay, [this] { CheckShowRefocusAOA(); });
}

void AdManager::CheckShowRefocusAOA() {
    if (!RemoteSettings.IsRefocusShowAds) return;
    if (IsWithin(RemoteSettings.TimeBetweenRefocusShow, lastTimeShowAOA)) return Log::Info("Delay AOA from last time");

    Log(fmt::format("Last time: {}", static_cast<float>(lastTimeCloseRewardInter)));
    Log(fmt::format("Last time: {}", static_cast<float>(Time::RealNow())));
    if (IsWithin(RemoteSettings.TimeDelayAOAAfterInterReward, lastTimeCloseRewardInter)) {
        return Log::Info("Delay AOA After Inter/Reward");
    }
    // The mark is used up by the return that gets this far: that one shows no ad, and the next
    // may. A return stopped by either wait above leaves the mark set.
    if (std::exchange(isAdsLeaveApp, false)) return Log::Info("Ads leave app");
    ShowAppOpen("app_unpause");
}

}  // namespace API::inline Ads
