/*
 * Declares a singleton whose two public members are set through remote configuration.
 */
#pragma once

#include "services/remoteconfig/RemoteConfigManager.h"

namespace API::inline RemoteConfig {

/// The publisher's own remote values.
class ApiRemoteData : public NQExtension::Singleton<ApiRemoteData>, public IRemoteTarget {
public:
    static void Describe(engine::Fields<ApiRemoteData>& fields);

    std::vector<RemoteValueAttribute> RemoteValues() override;

    // The value held at binding, as the text "false" or "true", becomes the key's default unless
    // the key already has one.
    bool UseRate = false;
    std::string NotifySettings;

protected:
    void SetUp() override;

private:
    engine::Ref<RemoteConfigManager> remoteManager;
};

}  // namespace API::inline RemoteConfig
