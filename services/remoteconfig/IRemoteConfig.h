#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace API::inline RemoteConfig {

/// A remote value is a text. Each conversion gives none if the text does not read as that type.
struct ConfigValue {
    /// "true", "yes", "on" and "1", or their opposites, in either case.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsLong() const;
    std::optional<double> AsDouble() const;

    std::string Text;
    bool IsRemote = false;  ///< Fetched and activated; otherwise a default.
};

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

enum class FetchStatus { Pending, Success, Failure };

/// What `RemoteConfigManager` needs of a remote-configuration service. Callbacks arrive on the main thread, never
/// inside the call that caused them.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Tells whether the service can run.
    virtual void CheckDependencies(engine::Callback<bool> done) = 0;
    virtual void SetDefaults(ConfigValues defaults, engine::Callback<> done) = 0;
    /// Asks the server, unless what was last fetched is younger than that.
    virtual void Fetch(double cacheSeconds, engine::Callback<> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Makes the fetched values the current ones, also for later runs.
    virtual void Activate(engine::Callback<> done) = 0;

    /// For each key the activated value, or else the default.
    virtual ConfigValues AllValues() const = 0;
    /// Empty for an unknown key.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace API::inline RemoteConfig
