// Start-up, the banner and the rectangle. The ads that fill the screen are in AdManagerFullScreen.cpp.
#include "services/ads/AdManager.h"

#include <optional>

#include "engine/content/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/System.h"
#include "foundation/core/NQLogger.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "services/remoteconfig/RemoteConfigManager.h"

using namespace engine;
using namespace NQExtension;

namespace API::inline Ads {
namespace {

const Register<AdManager> classes;

constexpr float TabletBannerWidth = 800;
constexpr float PhoneBannerWidth = 350;

/// The record that remote configuration holds under `key`, or none with a warning that says where it goes wrong.
std::optional<AdsRemoteSetting> FetchedRecord(std::string_view key, std::string_view text) {
    // An empty text gives none without a warning; text that raises a ContentError gives none with
    // one. The caller treats both alike.
    if (text.empty()) return std::nullopt;
    try {
        return Decode<AdsRemoteSetting>(Json::Parse(text));
    } catch (const ContentError& error) {
        Log::Warning("[Ad Manager] Refused {}: {}", key, error.what());
        return std::nullopt;
    }
}

}  // namespace

void AdManager::Describe(Fields<AdManager>& fields) {
    fields.Add("IsCheating", &AdManager::IsCheating).Add("showLog", &AdManager::showLog);
    fields.Add("AndroidConfigs", &AdManager::AndroidConfigs).Add("RemoteSettings", &AdManager::RemoteSettings);
}

// The order matters. The shipped record is copied before the stored one replaces it, because
// OnRemoteConfig may have to return to it. On the right of the assignment RemoteSettings still
// reads as the shipped record. WaitAOA comes after, since it takes its time limit from the
// settings now in force.
void AdManager::SetUp() {
    network = FindSystem<IAdNetwork>();
    RemoteConfigManager::OnFetchComplete.Add(this, &AdManager::OnRemoteConfig);
    shippedSettings = RemoteSettings;
    RemoteSettings =
        PlayerPrefsExtension::GetValue(AdsRemoteSetting::StoredKey, RemoteSettings).Bounded(RemoteSettings);
    InitAds();
    WaitAOA();
}

// Within the class, Log(...) is this method, while Log::Info names the engine's logger, since a
// name before :: is never looked up as a function. Only this method obeys showLog.
void AdManager::Log(std::string_view content) const {
    if (showLog) NQLogger::Log(fmt::format("[Ad Manager] {}", content), colors::Magenta);
}

void AdManager::InitAds() {
    Log("InitAds");
    LogID();
    // Starts the pacing clock, so the first interstitial too must wait out TimeBetweenShowFull.
    ResetTimeShowFull();

    // Before any request: the game may load and show a rewarded ad ahead of the loading routine.
    ListenToViews();
    ListenToInter();
    ListenToRewarded();
    ListenToAppOpen();
    for (const AdKind kind : {AdKind::Banner, AdKind::Mrec, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) {
        network->On(kind).RevenuePaid.Add(this, [](const AdInfo& ad) { OnApplovinAdsRevenuePaid.Raise(ad); });
    }
    // Comes last, so that every listener is in place when the network reports that it has started.
    network->Start({this, &AdManager::OnNetworkStarted});
}

void AdManager::LogID() const {
    Log("Ad units:");
    Log("Show full id: " + Account().InterID);
    Log("RV id: " + Account().RewardedID);
    Log("Banner id: " + Account().BannerID);
    Log("AOA id: " + Account().AppOpenAdsID);
    Log("MREC id: " + Account().MrecID);
}

// The app-open ad is asked for ahead of the staggered loads because its start-up limit has been
// running since SetUp. The flag is set before OnInitilized is raised, so listeners already find
// IsAdsInitialized true.
void AdManager::OnNetworkStarted() {
    RequestBanner();
    LoadAppOpen();
    isAdsInitialized = true;
    Log("AdsInitialized");
    LoadAds();
    OnInitilized.Raise();
}

void AdManager::LoadAds() { StartRoutine(IELoadAds()); }

Routine AdManager::IELoadAds() {
    RequestMREC();
    co_await Seconds(1);
    RequestInter();
    co_await Seconds(1);
    // By now, two seconds after the rectangle, the game may have had a rewarded ad loaded through
    // ShowRewardedVideo.
    if (!IsRewardedReady()) LoadRewarded();
    Log::Info("Loaded ads");
}

// Settles which record is in force. With no remote value, the shipped record returns and the
// stored copy is deleted. A readable value is bounded by the current record and stored for the
// next start. An empty or refused value leaves the store untouched and takes the record from
// there, so a bad fetch never overwrites a good copy.
void AdManager::OnRemoteConfig() {
    const std::string& key = AndroidConfigs.RemoteConfigKey;
    const std::string text = MyAPIExtention::CheckCorrect(RemoteConfigHelper::GetString(key));
    Log("Remote configuration has arrived");
    Log("Key " + key + ": " + text);
    if (!RemoteConfigHelper::IsRemote(key)) {
        // The publisher has taken the record back, or never sent one: the shipped record is in force again.
        RemoteSettings = shippedSettings;
        Prefs::DeleteKey(AdsRemoteSetting::StoredKey);
    } else if (const std::optional<AdsRemoteSetting> fetched = FetchedRecord(key, text)) {
        RemoteSettings = fetched->Bounded(RemoteSettings);
        PlayerPrefsExtension::SetValue(AdsRemoteSetting::StoredKey, RemoteSettings);
    } else {
        RemoteSettings =
            PlayerPrefsExtension::GetValue(AdsRemoteSetting::StoredKey, RemoteSettings).Bounded(RemoteSettings);
    }
    // The gap is counted afresh, as TimeBetweenShowFull may just have changed.
    ResetTimeShowFull();
}

void AdManager::ListenToViews() {
    AdCallbacks& banner = network->On(AdKind::Banner);
    banner.LoadFailed.Add(this, [this] { Log("FailLoadBanner"); });
    banner.Clicked.Add(this, [this] {
        AdsLeaveApp();
        ++numClickBanner;
        // With a MaxClickBanner of 3, the third click makes the count 3, the test 3 < 3 fails and
        // the banner goes. The count is not reset while the game runs, so ShowBanner and
        // RequestBanner then refuse as well, unless a new record raises the limit.
        if (!IsClickedMaxBanner()) HideBanner();
    });

    AdCallbacks& mrec = network->On(AdKind::Mrec);
    mrec.Loaded.Add(this, [this] { Log("MREC loaded"); });
    mrec.LoadFailed.Add(this, [this](const AdError& error) { Log("MREC failed: " + error.Message); });
    mrec.Clicked.Add(this, [this](const AdInfo& ad) {
        Log("MREC clicked");
        OnClickAds.Raise(AdName::MREC, ad.Placement);
    });
}

void AdManager::RequestBanner() {
    if (!IsClickedMaxBanner()) return Log("RequestCan'tRequest");
    const std::string& unit = Account().BannerID;
    if (Account().AdjustSizeBanner)
        network->SetViewWidth(unit, network->IsTablet() ? TabletBannerWidth : PhoneBannerWidth);
    network->CreateView(AdKind::Banner, unit, Account().BannerPosition);
    // Any colour other than Black gives a fully transparent background.
    network->SetViewBackground(
        unit, Account().BannerColor == BannerColor::Black ? colors::Black : colors::White.WithAlpha(0));
}

// The wish is kept even when ShowBanner refuses it. The app-open ad reads it to hide the banner
// while it shows and to bring it back afterwards.
void AdManager::ActiveBanner(bool isOn) {
    isBannerActive = isOn;
    isOn ? ShowBanner() : HideBanner();
}

void AdManager::ShowBanner() {
    if (IsCheating || !RemoteSettings.IsShowBanner) return;
    if (!IsClickedMaxBanner()) return Log("Can't Request Banner");
    Log("ShowBanner: " + Account().BannerID);
    network->SetViewVisible(Account().BannerID, true);
}

void AdManager::HideBanner() {
    // Until the network has started there is no banner view to hide.
    if (!isAdsInitialized) return;
    Log("Hide banner");
    network->SetViewVisible(Account().BannerID, false);
}

void AdManager::RequestMREC() {
    // An empty MrecID means that the game has no rectangle; each of the calls for it then does
    // nothing.
    if (Account().MrecID.empty()) return;
    network->CreateView(AdKind::Mrec, Account().MrecID, Account().MRECPosition);
    Log::Info("Load MREC");
}

void AdManager::ShowMREC() {
    if (!RemoteSettings.IsShowMREC || Account().MrecID.empty()) return;
    network->SetViewVisible(Account().MrecID, true);
    Log("Show MREC");
}

void AdManager::HideMREC() {
    // Does not look at IsShowMREC, so a rectangle already on screen can still be hidden after the
    // setting is switched off.
    if (Account().MrecID.empty()) return;
    network->SetViewVisible(Account().MrecID, false);
    Log("Hide MREC");
}

void AdManager::SetMrecPlacement(std::string_view placement) {
    if (!Account().MrecID.empty()) network->SetViewPlacement(Account().MrecID, placement);
}

}  // namespace API::inline Ads
