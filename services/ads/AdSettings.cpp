/*
 * Lists the fields of the ad records by name, keeps remote numbers within usable ranges, and
 * stores the few ad facts that outlive a run. The Describe functions pair each text name with a
 * member, and AdManagerConfig takes in the account record as one of its fields. Bounded is a
 * separate step on an AdsRemoteSetting that is already filled, so whoever loads one has to call it
 * and use the record it returns. The AdSavedSettings functions hold no state of their own and go
 * to the preferences on each call.
 */
#include "services/ads/AdSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "foundation/core/PlayerPrefsExtension.h"

using namespace engine;
using namespace NQExtension;

namespace API::inline Ads {

void AdsRemoteSetting::Describe(Fields<AdsRemoteSetting>& fields) {
    fields.Add("IsShowBanner", &AdsRemoteSetting::IsShowBanner)
        .Add("IsShowMREC", &AdsRemoteSetting::IsShowMREC)
        .Add("MaxClickBanner", &AdsRemoteSetting::MaxClickBanner)
        .Add("TimeBetweenShowFull", &AdsRemoteSetting::TimeBetweenShowFull)
        .Add("TimeDelayInterAfterAOA", &AdsRemoteSetting::TimeDelayInterAfterAOA)
        .Add("MaxClickFull", &AdsRemoteSetting::MaxClickFull)
        .Add("IsShowAOA", &AdsRemoteSetting::IsShowAOA)
        .Add("MaxTimeLoadAOAInStart", &AdsRemoteSetting::MaxTimeLoadAOAInStart)
        .Add("TimeBetweenRefocusShow", &AdsRemoteSetting::TimeBetweenRefocusShow)
        .Add("TimeDelayAOAAfterInterReward", &AdsRemoteSetting::TimeDelayAOAAfterInterReward)
        .Add("IsRefocusShowAds", &AdsRemoteSetting::IsRefocusShowAds)
        .Add("SkipAOAInFirstTimeLogin", &AdsRemoteSetting::SkipAOAInFirstTimeLogin);
}

// Works on a copy, so neither this record nor `kept` changes. `kept` is not checked itself, so it
// must already hold good numbers. With 5 in `kept`, a MaxClickFull of -1 becomes 5, while 0 stays
// 0. The switches are not checked, as either value is valid.
AdsRemoteSetting AdsRemoteSetting::Bounded(const AdsRemoteSetting& kept) const {
    AdsRemoteSetting bounded = *this;
    // T is deduced from the member pointer, which lets one lambda serve both the int fields and
    // the float one.
    const auto bound = [&]<class T>(std::string_view name, T AdsRemoteSetting::* field, bool mayBeZero) {
        const T value = bounded.*field;
        // Written as what is accepted, so a float that is not a number fails both comparisons and
        // is replaced too.
        if (value > 0 || (mayBeZero && value == 0)) return;
        Log::Warning("[Ad Manager] Refused {} {}: it must be {}", name, value, mayBeZero ? "at least 0" : "positive");
        bounded.*field = kept.*field;
    };
    bound("MaxClickBanner", &AdsRemoteSetting::MaxClickBanner, true);
    // A zero is refused here: with 60 in `kept`, a TimeBetweenShowFull of 0 becomes 60.
    bound("TimeBetweenShowFull", &AdsRemoteSetting::TimeBetweenShowFull, false);
    bound("TimeDelayInterAfterAOA", &AdsRemoteSetting::TimeDelayInterAfterAOA, true);
    bound("MaxClickFull", &AdsRemoteSetting::MaxClickFull, true);
    bound("MaxTimeLoadAOAInStart", &AdsRemoteSetting::MaxTimeLoadAOAInStart, false);
    bound("TimeBetweenRefocusShow", &AdsRemoteSetting::TimeBetweenRefocusShow, true);
    bound("TimeDelayAOAAfterInterReward", &AdsRemoteSetting::TimeDelayAOAAfterInterReward, true);
    return bounded;
}

void ApplovinConfigs::Describe(Fields<ApplovinConfigs>& fields) {
    fields.Add("AppOpenAdsID", &ApplovinConfigs::AppOpenAdsID)
        .Add("InterID", &ApplovinConfigs::InterID)
        .Add("BannerID", &ApplovinConfigs::BannerID)
        .Add("RewardedID", &ApplovinConfigs::RewardedID)
        .Add("MrecID", &ApplovinConfigs::MrecID)
        .Add("AdjustSizeBanner", &ApplovinConfigs::AdjustSizeBanner)
        .Add("BannerColor", &ApplovinConfigs::BannerColor)
        .Add("BannerPosition", &ApplovinConfigs::BannerPosition)
        .Add("MRECPosition", &ApplovinConfigs::MRECPosition);
}

// Read from the settings on each call and kept out of Describe, so the key is not among the
// described fields of the account.
std::string ApplovinConfigs::SdkKey() { return Settings::Get("adAccountKey"); }

void AdManagerConfig::Describe(Fields<AdManagerConfig>& fields) {
    fields.Add("RemoteConfigKey", &AdManagerConfig::RemoteConfigKey).Add("Account", &AdManagerConfig::Account);
}

// Each getter and setter pair must use the same key text. Changing it would lose touch with values
// already stored on players' devices.
bool AdSavedSettings::IsSkippedAOA() { return PlayerPrefsExtension::GetBool("IsSkippedAOA"); }
void AdSavedSettings::SetIsSkippedAOA(bool value) { PlayerPrefsExtension::SetBool("IsSkippedAOA", value); }

int AdSavedSettings::NumInterShowed() { return Prefs::GetInt("NumInterShowed"); }
void AdSavedSettings::SetNumInterShowed(int value) { Prefs::SetInt("NumInterShowed", value); }

int AdSavedSettings::NumRewardShowed() { return Prefs::GetInt("NumRewardShowed"); }
void AdSavedSettings::SetNumRewardShowed(int value) { Prefs::SetInt("NumRewardShowed", value); }

}  // namespace API::inline Ads
