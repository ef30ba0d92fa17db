#pragma once

#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "foundation/core/Singleton.h"

/// What a publisher's build of the game is set up with.
namespace API {

struct PublishConsentSettings {
    static void Describe(engine::Fields<PublishConsentSettings>& fields);

    std::string PrivacyPolicyUrl;
    std::string TermOfServiceUrl;
};

class PublishConfiguration : public engine::Asset {
public:
    static void Describe(engine::Fields<PublishConfiguration>& fields);

    const PublishConsentSettings& Settings() const { return SettingsAndroid; }

    std::string SdkKey;
    std::string AndroidAppId;  ///< At the ad network, as is the next.
    std::string IosAppId;

private:
    PublishConsentSettings SettingsAndroid;
};

/// Marks the object that holds the publisher's services.
class CorvoPublisher : public NQExtension::Singleton<CorvoPublisher> {
public:
    /// Where an authoring tool offers it, and its configuration.
    static constexpr std::string_view ServicesMenuLabel = "Publisher/Add services";
    static constexpr std::string_view ConfigurationMenuLabel = "Publisher/Configuration";
};

namespace PublisherConst {
/// The headings under which an authoring tool groups the set-up.
inline constexpr std::string_view AdsGroup = "Ads";
inline constexpr std::string_view AnalyticsGroup = "Analytics";
inline constexpr std::string_view ConsentGroup = "Consent";

inline constexpr std::string_view AnalyticsConfigFileName = "analytics-services.json";
inline constexpr std::string_view RemoteKeySuffixes = "android";

}  // namespace PublisherConst
}  // namespace API
