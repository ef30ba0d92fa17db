#pragma once

#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "foundation/core/Singleton.h"
#include "services/ads/AdSettings.h"
#include "services/ads/IAdNetwork.h"

namespace API::inline Ads {

namespace AdName {
inline constexpr std::string_view Inter = "interstitial";
inline constexpr std::string_view Reward = "rewarded";
inline constexpr std::string_view AOA = "aoa";
inline constexpr std::string_view MREC = "mrec";
}  // namespace AdName

/// The game's one front end to the `IAdNetwork` that the engine was provided with: keeps ads loaded, and decides when
/// one may show. "Full" is the interstitial, "AOA" the app-open ad and "MREC" the medium rectangle.
class AdManager : public NQExtension::Singleton<AdManager> {
public:
    static void Describe(engine::Fields<AdManager>& fields);

    /// `success` runs a frame after the reward is earned, and never otherwise. With no ad loaded, only loads one.
    void ShowRewardedVideo(std::string_view location, engine::Callback<> success);
    bool IsRewardedReady() const;
    void FinishRewardAds();

    /// `onClosed` runs a frame after the ad has closed or failed, or in the next frame if none is shown.
    void ShowFull(std::string_view location, engine::Callback<> onClosed = {});
    bool IsInterReady() const;
    /// Whether the pacing allows an interstitial now.
    bool CanShowFull() const;
    bool CheckTimeBetweenShowFull() const;
    void ResetTimeShowFull();

    void ShowAppOpen(std::string_view location);
    /// Coming back to the game may show an app-open ad.
    void AppFocus(bool focus);
    /// The start-up app-open ad has closed, was refused or came too late.
    bool IsAOAShowed() const { return isAOAShowed; }
    void ResetLastTimeShowAOA();
    void ResetLastTimeCloseRewardInter();
    /// An ad is why the game was left, so that coming back shows no other.
    bool IsAdsLeaveApp() const { return isAdsLeaveApp; }
    void AdsLeaveApp() { isAdsLeaveApp = true; }

    /// Says whether the banner ought to be visible, and shows or hides it.
    void ActiveBanner(bool isOn);
    void ShowBanner();
    void HideBanner();

    void ShowMREC();
    void HideMREC();
    void SetMrecPlacement(std::string_view placement);

    /// Requests the rectangle, the interstitial and the rewarded ad, a second apart.
    void LoadAds();
    bool IsAdsInitialized() const { return isAdsInitialized; }
    const AdManagerConfig& Configs() const { return AndroidConfigs; }
    void Log(std::string_view content) const;

    void OnPause(bool paused) override { AppFocus(!paused); }

    static inline engine::Event<> OnInitilized;
    static inline engine::Event<> OnInterShowed;
    static inline engine::Event<> OnVideoShowed;
    static inline engine::Event<> OnResetTimeShowFull;
    /// With an `AdName` and the placement; the request also tells whether an ad is ready.
    static inline engine::Event<std::string_view, std::string_view, bool> OnCallShowAds;
    static inline engine::Event<std::string_view, std::string_view> OnShowAdsSucess;
    static inline engine::Event<std::string_view, std::string_view> OnClickAds;
    static inline engine::Event<AdInfo> OnApplovinAdsRevenuePaid;

    bool IsCheating = false;  ///< No ad shows, and rewards are paid at once.
    AdsRemoteSetting RemoteSettings;

protected:
    void SetUp() override;

private:
    const ApplovinConfigs& Account() const { return AndroidConfigs.Account; }
    void InitAds();
    void LogID() const;
    void OnNetworkStarted();
    engine::Routine IELoadAds();
    void OnRemoteConfig();
    /// The record this manager was made with, before any stored copy.
    AdsRemoteSetting shippedSettings;

    void ListenToViews();
    void RequestBanner();
    void RequestMREC();
    /// True while the banner has not yet been clicked too often.
    bool IsClickedMaxBanner() const { return numClickBanner < RemoteSettings.MaxClickBanner; }

    void ListenToInter();
    void RequestInter();
    void LoadInter();
    engine::Routine IERetryInter();
    engine::Routine IECompleteFull();

    void ListenToRewarded();
    void LoadRewarded();
    engine::Routine IECompleteReward();

    void ListenToAppOpen();
    void LoadAppOpen();
    void WaitAOA();
    void CheckShowFirstAOA();
    void CheckShowRefocusAOA();

    bool showLog = true;
    AdManagerConfig AndroidConfigs;
    engine::Ref<IAdNetwork> network;
    bool isAdsInitialized = false;
    bool isAdsLeaveApp = false;

    int numClickBanner = 0;
    bool isBannerActive = false;

    int curRetryFull = 0;
    int numClickFull = 0;
    double lastTimeShowFull = 0;  ///< Real time, as are the other two.
    double lastTimeCloseRewardInter = 0;
    double lastTimeShowAOA = 0;
    engine::Callback<> OnFullClosed;

    double timeFirstLoadAOA = 0;  ///< Game time.
    bool isAOAShowed = false;
    bool firstShowAOACalled = false;
    engine::Tween waitShowAOAFocusTween;

    int currentRetryRewardedVideo = 0;
    int maxRetryCount = 3;
    engine::Callback<> OnCompleteMethod;
};

}  // namespace API::inline Ads
