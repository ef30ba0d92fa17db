#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/core/Singleton.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace API::inline RemoteConfig {

/// Gives a member its remote key.
struct RemoteValueAttribute {
    std::string_view Key;
    std::variant<bool*, int*, float*, std::string*> Member;
};

/// An instance with members that remote configuration may set.
class IRemoteTarget {
public:
    virtual ~IRemoteTarget() = default;

    /// `return {{"use_rate", &UseRate}, {"lock_base_time", &LockBaseTime}};`
    virtual std::vector<RemoteValueAttribute> RemoteValues() = 0;
};

/// Fetches the remote values once a run, stores them for the next, and writes them into the bound members.
/// A fetch that fails completes all the same, on what the service already holds.
class RemoteConfigManager : public NQExtension::Singleton<RemoteConfigManager> {
public:
    static void Describe(engine::Fields<RemoteConfigManager>& fields);

    /// The members get what the last run stored at once, and the fetched values later. The first to bind a key gives
    /// its default. This works also before the manager itself is created.
    void Bind(engine::Ref<IRemoteTarget> target);
    /// Starts the chain, which gets to its fetch only once however often it is started.
    void Init();
    /// From right after `OnFetchComplete` on.
    bool IsFetchedDatas() const { return isFetchedDatas; }
    /// There is a manager, and it has completed.
    static bool HasArrived() { return Ins() && Ins()->IsFetchedDatas(); }

    void OnStart() override;

    static inline engine::Event<> OnFetchComplete;  ///< Every bound member has its value.

private:
    void AddDefault(std::string_view key, ConfigValue value);
    void OnDependenciesChecked(bool available);
    void Fetch();
    void SetData();
    void Log(std::string_view content) const;

    bool showLog = true;
    bool autoInit = true;
    bool isFetchedDatas = false;
    ConfigValues defaults;
    std::vector<engine::Ref<IRemoteTarget>> bindingTargets;
};

/// The service's current value of a key; zero or empty if it does not convert.
namespace RemoteConfigHelper {

bool GetBool(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);

}  // namespace RemoteConfigHelper

namespace MyAPIExtention {

/// Without carriage returns.
std::string CheckCorrect(std::string text);

}  // namespace MyAPIExtention
}  // namespace API::inline RemoteConfig
