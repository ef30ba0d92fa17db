#include "services/remoteconfig/RemoteConfigManager.h"

#include <cmath>
#include <limits>

#include "engine/core/System.h"
#include "foundation/core/NQLogger.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "services/ads/AdManager.h"

using namespace engine;
using namespace NQExtension;

namespace API::inline RemoteConfig {
namespace {

const Register<RemoteConfigManager> classes;

Ref<IRemoteConfig> Service() { return FindSystem<IRemoteConfig>(); }

/// How a member of each type is converted from a remote value, and kept in the preference store.
template <class T>
struct Typed;

template <>
struct Typed<std::string> {
    static constexpr std::string_view Suffix = "_remote_string";
    static constexpr auto Load = Prefs::GetString;
    static constexpr auto Store = Prefs::SetString;
    static std::optional<std::string> From(const ConfigValue& value) { return value.Text; }
};

template <>
struct Typed<float> {
    static constexpr std::string_view Suffix = "_remote_float";
    static constexpr auto Load = Prefs::GetFloat;
    static constexpr auto Store = Prefs::SetFloat;
    static std::optional<float> From(const ConfigValue& value) {
        const std::optional<double> number = value.AsDouble();
        return number && std::abs(*number) <= std::numeric_limits<float>::max() ? number : std::nullopt;
    }
};

template <>
struct Typed<int> {
    static constexpr std::string_view Suffix = "_remote_int";
    static constexpr auto Load = Prefs::GetInt;
    static constexpr auto Store = Prefs::SetInt;
    static std::optional<int> From(const ConfigValue& value) { return value.AsLong(); }
};

template <>
struct Typed<bool> {
    static constexpr std::string_view Suffix = "_remote_bool";
    static constexpr auto Load = PlayerPrefsExtension::GetBool;
    static constexpr auto Store = PlayerPrefsExtension::SetBool;
    static std::optional<bool> From(const ConfigValue& value) { return value.AsBool(); }
};

template <class T>
std::string StoredKey(std::string_view key) {
    return fmt::format("{}{}", key, Typed<T>::Suffix);
}

template <class T>
void StoreCopy(std::string_view key, const ConfigValue& value) {
    if (const std::optional<T> converted = Typed<T>::From(value)) Typed<T>::Store(StoredKey<T>(key), *converted);
}

template <class T>
T CurrentValue(std::string_view key, T fallback = {}) {
    return Typed<T>::From(Service()->GetValue(key)).value_or(std::move(fallback));
}

/// Shows `visitor` the key of each marked member, and the member.
template <class Visitor>
void VisitMembers(IRemoteTarget& target, Visitor visitor) {
    for (const RemoteValueAttribute& marked : target.RemoteValues()) {
        std::visit([&](auto* member) { visitor(marked.Key, *member); }, marked.Member);
    }
}

}  // namespace

void RemoteConfigManager::Describe(Fields<RemoteConfigManager>& fields) {
    fields.Add("showLog", &RemoteConfigManager::showLog).Add("autoInit", &RemoteConfigManager::autoInit);
}

void RemoteConfigManager::OnStart() {
    if (autoInit) Init();
}

void RemoteConfigManager::Bind(Ref<IRemoteTarget> target) {
    bindingTargets.push_back(target);
    VisitMembers(*target, [this]<class T>(std::string_view key, T& member) {
        member = Typed<T>::Load(StoredKey<T>(key), member);
        AddDefault(key, {fmt::format("{}", member)});
    });
    Init();
}

void RemoteConfigManager::AddDefault(std::string_view key, ConfigValue value) {
    if (defaults.contains(key)) return;
    Log(fmt::format("Add default - saved value: {0} -- {1}", key, value.Text));
    defaults.emplace(key, std::move(value));
}

void RemoteConfigManager::Init() { Service()->CheckDependencies({this, &RemoteConfigManager::OnDependenciesChecked}); }

void RemoteConfigManager::OnDependenciesChecked(bool available) {
    if (!available) return Log::Error("The remote configuration service failed to initialise");

    const Ref<AdManager> ads = AdManager::Ins();
    const std::string pacingKey = (ads ? ads->Configs() : AdManagerConfig{}).RemoteConfigKey;
    const bool isFirstPass =
        defaults.emplace(pacingKey, ConfigValue{Prefs::GetString(AdsRemoteSetting::StoredKey)}).second;
    if (!isFirstPass) return;

    for (const auto& [key, value] : defaults) Log(fmt::format("Init default: {0} -- {1}", key, value.Text));
    Service()->SetDefaults(defaults, {this, &RemoteConfigManager::Fetch});
}

void RemoteConfigManager::Fetch() {
    const auto onFetched = [this] {
        if (Service()->LastFetchStatus() != FetchStatus::Success) return SetData();
        Service()->Activate({this, &RemoteConfigManager::SetData});
    };
    Service()->Fetch(0, {this, onFetched});
}

void RemoteConfigManager::SetData() {
    Log("<================ Remote values ================>");
    const ConfigValues values = Service()->AllValues();
    for (const auto& [key, value] : values) {
        Log(key + ": " + value.Text);
        StoreCopy<std::string>(key, value);
        StoreCopy<float>(key, value);
        StoreCopy<int>(key, value);
        StoreCopy<bool>(key, value);
    }
    Log("<===============================================>");

    for (const Ref<IRemoteTarget>& target : bindingTargets) {
        if (!target) continue;
        VisitMembers(*target, [&values](std::string_view key, auto& member) {
            // The service has no default for a member that was bound during the fetch.
            if (values.contains(key)) member = CurrentValue(key, member);
        });
    }
    OnFetchComplete.Raise();
    isFetchedDatas = true;
}

void RemoteConfigManager::Log(std::string_view content) const {
    if (showLog) NQLogger::Log(fmt::format("[RemoteConfigs] {}", content), colors::Yellow);
}

bool RemoteConfigHelper::GetBool(std::string_view key) { return CurrentValue<bool>(key); }

int RemoteConfigHelper::GetInt(std::string_view key) { return CurrentValue<int>(key); }

float RemoteConfigHelper::GetFloat(std::string_view key) { return CurrentValue<float>(key); }

std::string RemoteConfigHelper::GetString(std::string_view key) { return CurrentValue<std::string>(key); }

std::string MyAPIExtention::CheckCorrect(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace API::inline RemoteConfig
