/*
 * Marks two members with their remote keys and binds the instance to the manager, which writes
 * stored and fetched values into them.
 */
#include "services/remoteconfig/ApiRemoteData.h"

using namespace engine;

namespace API::inline RemoteConfig {
namespace {

const Register<ApiRemoteData> classes;

}  // namespace

void ApiRemoteData::Describe(Fields<ApiRemoteData>& fields) {
    fields.Add("remoteManager", &ApiRemoteData::remoteManager);
    fields.Add("UseRate", &ApiRemoteData::UseRate).Add("NotifySettings", &ApiRemoteData::NotifySettings);
}

// The pointers lead into this instance, so they must not outlive it.
std::vector<RemoteValueAttribute> ApiRemoteData::RemoteValues() {
    return {{"use_rate", &UseRate}, {"notifycation_settings", &NotifySettings}};
}

void ApiRemoteData::SetUp() { remoteManager->Bind(this); }

}  // namespace API::inline RemoteConfig
