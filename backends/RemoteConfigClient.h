#pragma once

#include <string>
#include <string_view>

#include "backends/Backend.h"
#include "engine/platform/Http.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace backends {

/// Fetches one JSON object from the address of the setting "remoteConfigUrl" or, while there is none, from
/// "remote-config.json" in the data folder. A member that is not a text counts as its JSON.
class RemoteConfigClient : public Backend, public API::IRemoteConfig {
public:
    explicit RemoteConfigClient(engine::HttpOptions limits = {.timeoutSeconds = 8, .maxBytes = 256 << 10});

    void CheckDependencies(engine::Callback<bool> done) override;
    void SetDefaults(API::ConfigValues values, engine::Callback<> done) override;
    void Fetch(double cacheSeconds, engine::Callback<> done) override;
    API::FetchStatus LastFetchStatus() const override { return status; }
    void Activate(engine::Callback<> done) override;
    API::ConfigValues AllValues() const override;
    API::ConfigValue GetValue(std::string_view key) const override;

private:
    std::string ReadLocalFile() const;
    void Receive(std::string text);

    engine::HttpOptions limits;
    API::ConfigValues defaults;
    API::ConfigValues active;
    std::string fetched;
    double fetchTime = 0;
    API::FetchStatus status = API::FetchStatus::Pending;
};

}  // namespace backends
