#pragma once

#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/ui/Anchor.h"

namespace API::inline Ads {

/// The numbers that pace the ads, which remote configuration may replace. Times are real seconds.
struct AdsRemoteSetting {
    static void Describe(engine::Fields<AdsRemoteSetting>& fields);

    static constexpr std::string_view StoredKey = "Settings";

    /// This record, with each number that is out of its range replaced by the one in `kept`, with a warning. The
    /// spacing of interstitials and the start-up window must be positive; the click limits, at 0 of which their ads
    /// stay off for the run, and the other times at least 0.
    AdsRemoteSetting Bounded(const AdsRemoteSetting& kept) const;

    bool IsShowBanner = true;
    bool IsShowMREC = true;
    int MaxClickBanner = 5;  ///< Clicks after which the banner stays hidden for the run.
    int TimeBetweenShowFull = 60;
    int TimeDelayInterAfterAOA = 20;
    int MaxClickFull = 5;
    bool IsShowAOA = true;
    float MaxTimeLoadAOAInStart = 13;
    int TimeBetweenRefocusShow = 20;
    int TimeDelayAOAAfterInterReward = 15;
    bool IsRefocusShowAds = true;
    bool SkipAOAInFirstTimeLogin = false;
};

enum class BannerColor { Black, NoColor };

/// The account at the ad network.
struct ApplovinConfigs {
    static void Describe(engine::Fields<ApplovinConfigs>& fields);

    /// The setting "adAccountKey". Never log it.
    static std::string SdkKey();

    std::string AppOpenAdsID;
    std::string InterID;
    std::string BannerID;
    std::string RewardedID;
    std::string MrecID;  ///< Empty switches the rectangle off.
    bool AdjustSizeBanner = true;
    Ads::BannerColor BannerColor = Ads::BannerColor::NoColor;
    engine::Align BannerPosition = engine::Align::Bottom;
    engine::Align MRECPosition = engine::Align::TopLeft;
};

struct AdManagerConfig {
    static void Describe(engine::Fields<AdManagerConfig>& fields);

    std::string RemoteConfigKey = "test_android";  ///< Its remote value is an `AdsRemoteSetting` as JSON.
    ApplovinConfigs Account;
};

/// What the ads remember from run to run.
namespace AdSavedSettings {

/// The very first run has gone without its app-open ad.
bool IsSkippedAOA();
void SetIsSkippedAOA(bool value);

int NumInterShowed();
void SetNumInterShowed(int value);

int NumRewardShowed();
void SetNumRewardShowed(int value);

}  // namespace AdSavedSettings
}  // namespace API::inline Ads
