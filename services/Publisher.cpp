/*
 * Registers the publisher's types with the engine and names the fields of the configuration and of
 * the consent links nested in it.
 */
#include "services/Publisher.h"

using namespace engine;

namespace API {
namespace {

const Register<PublishConfiguration, CorvoPublisher> classes;

}  // namespace

void PublishConsentSettings::Describe(Fields<PublishConsentSettings>& fields) {
    fields.Add("PrivacyPolicyUrl", &PublishConsentSettings::PrivacyPolicyUrl);
    fields.Add("TermOfServiceUrl", &PublishConsentSettings::TermOfServiceUrl);
}

void PublishConfiguration::Describe(Fields<PublishConfiguration>& fields) {
    // SettingsAndroid is private; Describe can point to it because it is a member itself.
    fields.Add("SdkKey", &PublishConfiguration::SdkKey).Add("SettingsAndroid", &PublishConfiguration::SettingsAndroid);
    fields.Add("AndroidAppId", &PublishConfiguration::AndroidAppId).Add("IosAppId", &PublishConfiguration::IosAppId);
}

}  // namespace API
