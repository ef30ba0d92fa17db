#pragma once

#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/core/Singleton.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace API::inline RemoteConfig {

/// What a number must be, beyond fitting its member's type, for its member to take it.
enum class RemoteRange { Any, NotNegative, Positive };

/// Gives a member its remote key. A value that does not fit the member is refused, and none of it is stored.
struct RemoteValueAttribute {
    std::string_view Key;
    std::variant<bool*, int*, float*, std::string*> Member;
    RemoteRange Range = RemoteRange::Any;
};

/// An instance with members that remote configuration may set.
class IRemoteTarget {
public:
    virtual ~IRemoteTarget() = default;

    /// `return {{"use_rate", &UseRate}, {"lock_base_time", &LockBaseTime}};`
    virtual std::vector<RemoteValueAttribute> RemoteValues() = 0;
};

/// Fetches the remote values once a run, stores them for the next, and writes them into the bound members.
/// A fetch that fails completes all the same, on what the service already holds. A key that the remote values no
/// longer hold gives its member the default it was shipped with, and its stored copies go.
class RemoteConfigManager : public NQExtension::Singleton<RemoteConfigManager> {
public:
    static void Describe(engine::Fields<RemoteConfigManager>& fields);

    /// The members get what the last run stored at once, and the fetched values later. The first to bind a key gives
    /// its default: the member's value before any stored copy. This works also before the manager itself is created.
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
    /// The keys whose value some bound member refuses, each with a warning.
    std::set<std::string, std::less<>> RefusedKeys(const ConfigValues& values) const;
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
/// Whether the publisher's last good answer holds the key, rather than only a default.
bool IsRemote(std::string_view key);

}  // namespace RemoteConfigHelper

namespace MyAPIExtention {

/// Without carriage returns.
std::string CheckCorrect(std::string text);

}  // namespace MyAPIExtention
}  // namespace API::inline RemoteConfig
