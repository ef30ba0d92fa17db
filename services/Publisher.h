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
class CorvoPublisher : public NQExtension::Singleton<CorvoPublisher> {};

namespace PublisherConst {

inline constexpr std::string_view AnalyticsConfigFileName = "analytics-services.json";
inline constexpr std::string_view RemoteKeySuffixes = "android";

}  // namespace PublisherConst
}  // namespace API
