/*
 * Carries remote values from the service into the members of bound targets, and keeps copies in
 * the preference store for the next run. Binding registers a member's value as the default, loads
 * a stored copy if there is one, and starts a chain of callbacks: dependency check, defaults,
 * fetch, activation if the fetch succeeded, then distribution. The map of defaults is shared by
 * binding and the chain, and also marks whether the chain has been through. The typed helpers give
 * stored copies, bound members and direct reads the same conversions from text.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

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
        // The range is checked while the number is still a double, since converting one beyond the
        // float range is undefined. 1e39 gives none.
        return number && std::abs(*number) <= std::numeric_limits<float>::max() ? number : std::nullopt;
    }
};

template <>
struct Typed<int> {
    static constexpr std::string_view Suffix = "_remote_int";
    static constexpr auto Load = Prefs::GetInt;
    static constexpr auto Store = Prefs::SetInt;
    static std::optional<int> From(const ConfigValue& value) {
        const std::optional<std::int64_t> number = value.AsLong();
        // 3000000000 fits the 64-bit number but not a 32-bit int, so it gives none and does not
        // wrap.
        return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
    }
};

template <>
struct Typed<bool> {
    static constexpr std::string_view Suffix = "_remote_bool";
    static constexpr auto Load = PlayerPrefsExtension::GetBool;
    static constexpr auto Store = PlayerPrefsExtension::SetBool;
    static std::optional<bool> From(const ConfigValue& value) { return value.AsBool(); }
};

// The suffix keeps the copies of one key apart by type: "use_rate" as a bool is stored under
// "use_rate_remote_bool".
template <class T>
std::string StoredKey(std::string_view key) {
    return fmt::format("{}{}", key, Typed<T>::Suffix);
}

template <class T>
void StoreCopy(std::string_view key, const ConfigValue& value) {
    // A value is stored under each type that its text converts to: "1" gives a string, a float, an
    // int and a bool, but "abc" gives just a string.
    if (const std::optional<T> converted = Typed<T>::From(value)) Typed<T>::Store(StoredKey<T>(key), *converted);
}

template <class T>
void ForgetCopy(std::string_view key) {
    Prefs::DeleteKey(StoredKey<T>(key));
}

template <class T>
T CurrentValue(std::string_view key, T fallback = {}) {
    // A text that does not convert ends in the fallback, so "12.5" read as an int gives 0.
    return Typed<T>::From(Service()->GetValue(key)).value_or(std::move(fallback));
}

template <class T>
bool IsInRange(RemoteRange range, const T& value) {
    // A bool counts as arithmetic in C++ and is left out by name, so a range has no effect on
    // bools or strings.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (range == RemoteRange::NotNegative) return value >= 0;
        if (range == RemoteRange::Positive) return value > 0;
    }
    return true;
}

/// The value as the member's type, if it converts and is in the member's range.
template <class T>
std::optional<T> Accepted(const RemoteValueAttribute& marked, std::optional<T> value) {
    return value && IsInRange(marked.Range, *value) ? value : std::nullopt;
}

/// Shows `visitor` each marked member with its attribute.
template <class Visitor>
void VisitMembers(IRemoteTarget& target, Visitor visitor) {
    for (const RemoteValueAttribute& marked : target.RemoteValues()) {
        // The variant holds a typed pointer, so the visitor gets the member by reference in its
        // own type and can choose the matching `Typed<T>`. What it assigns lands in the target
        // itself.
        std::visit([&](auto* member) { visitor(marked, *member); }, marked.Member);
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
    VisitMembers(*target, [this]<class T>(const RemoteValueAttribute& marked, T& member) {
        // The shipped value is the default, so that a key the publisher takes back gives the member that value again.
        AddDefault(marked.Key, {fmt::format("{}", member)});
        const std::string stored = StoredKey<T>(marked.Key);
        // Without a stored copy the member keeps the value it came with.
        if (!Prefs::Has(stored)) return;
        // A stored copy has to pass the member's range as well: a stored 0 for a `Positive` member
        // is ignored, and the member stays as it is.
        if (const std::optional<T> copy = Accepted(marked, std::optional(Typed<T>::Load(stored, member)))) {
            member = *copy;
        }
    });
    // Each binding starts the chain again; the pacing key in `defaults` stops the repeats before
    // they reach the service's defaults and the fetch.
    Init();
}

void RemoteConfigManager::AddDefault(std::string_view key, ConfigValue value) {
    if (defaults.contains(key)) return;
    Log(fmt::format("Add default - saved value: {0} -- {1}", key, value.Text));
    defaults.emplace(key, std::move(value));
}

void RemoteConfigManager::Init() { Service()->CheckDependencies({this, &RemoteConfigManager::OnDependenciesChecked}); }

void RemoteConfigManager::OnDependenciesChecked(bool available) {
    // Returning before the pacing key is added leaves the first pass open, so a later `Init` can
    // try again.
    if (!available) return Log::Error("The remote configuration service failed to initialise");

    const Ref<AdManager> ads = AdManager::Ins();
    const std::string pacingKey = (ads ? ads->Configs() : AdManagerConfig{}).RemoteConfigKey;
    // The insertion succeeds just once, which makes it the test for the first pass. It relies on
    // no bound member using the pacing key, because a key already present would end the chain
    // here, before its fetch.
    const bool isFirstPass =
        defaults.emplace(pacingKey, ConfigValue{Prefs::GetString(AdsRemoteSetting::StoredKey)}).second;
    if (!isFirstPass) return;

    for (const auto& [key, value] : defaults) Log(fmt::format("Init default: {0} -- {1}", key, value.Text));
    Service()->SetDefaults(defaults, {this, &RemoteConfigManager::Fetch});
}

void RemoteConfigManager::Fetch() {
    const auto onFetched = [this] {
        // After a failed fetch nothing new is activated, and the values that the service already
        // holds are handed out.
        if (Service()->LastFetchStatus() != FetchStatus::Success) return SetData();
        Service()->Activate({this, &RemoteConfigManager::SetData});
    };
    // With a cache age of zero the server is asked even if the last fetch was a moment ago.
    Service()->Fetch(0, {this, onFetched});
}

void RemoteConfigManager::SetData() {
    Log("<================ Remote values ================>");
    const ConfigValues values = Service()->AllValues();
    // Refusals are gathered before anything is stored or written, so that one misfit holds the key
    // back everywhere. If an int and a string share a key and the text is "abc", neither member
    // changes and the stored copies stay as they were.
    const std::set<std::string, std::less<>> refused = RefusedKeys(values);
    for (const auto& [key, value] : values) {
        Log(key + ": " + value.Text);
        if (refused.contains(key)) continue;
        if (value.IsRemote) {
            StoreCopy<std::string>(key, value);
            StoreCopy<float>(key, value);
            StoreCopy<int>(key, value);
            StoreCopy<bool>(key, value);
        } else {
            // The key has fallen back to its default. Copies left from an earlier run would
            // otherwise return at the next binding, in place of the value the member came with.
            ForgetCopy<std::string>(key);
            ForgetCopy<float>(key);
            ForgetCopy<int>(key);
            ForgetCopy<bool>(key);
        }
    }
    Log("<===============================================>");

    for (const Ref<IRemoteTarget>& target : bindingTargets) {
        // A target may be gone by the time the answer arrives, as the chain runs over several
        // callbacks.
        if (!target) continue;
        VisitMembers(*target, [&]<class T>(const RemoteValueAttribute& marked, T& member) {
            // The service has no default for a member that was bound during the fetch.
            const auto value = values.find(marked.Key);
            if (value == values.end() || refused.contains(marked.Key)) return;
            member = Accepted(marked, Typed<T>::From(value->second)).value_or(member);
        });
    }
    // The flag is still false while the handlers run, so they should use the values directly and
    // not wait for `HasArrived`.
    OnFetchComplete.Raise();
    isFetchedDatas = true;
}

std::set<std::string, std::less<>> RemoteConfigManager::RefusedKeys(const ConfigValues& values) const {
    std::set<std::string, std::less<>> refused;
    for (const Ref<IRemoteTarget>& target : bindingTargets) {
        if (!target) continue;
        VisitMembers(*target, [&]<class T>(const RemoteValueAttribute& marked, T&) {
            const auto value = values.find(marked.Key);
            // A key missing from the values is not a refusal; its member simply keeps what it has.
            if (value == values.end() || Accepted(marked, Typed<T>::From(value->second))) return;
            // Several members can refuse the same key, but the insertion succeeds for the first
            // alone, which gives one warning per key.
            if (refused.emplace(marked.Key).second) {
                Log::Warning("[RemoteConfigs] Refused {}: \"{}\" does not fit its member", marked.Key,
                             value->second.Text);
            }
        });
    }
    return refused;
}

void RemoteConfigManager::Log(std::string_view content) const {
    if (showLog) NQLogger::Log(fmt::format("[RemoteConfigs] {}", content), colors::Yellow);
}

bool RemoteConfigHelper::GetBool(std::string_view key) { return CurrentValue<bool>(key); }

int RemoteConfigHelper::GetInt(std::string_view key) { return CurrentValue<int>(key); }

float RemoteConfigHelper::GetFloat(std::string_view key) { return CurrentValue<float>(key); }

std::string RemoteConfigHelper::GetString(std::string_view key) { return CurrentValue<std::string>(key); }

bool RemoteConfigHelper::IsRemote(std::string_view key) { return Service()->GetValue(key).IsRemote; }

std::string MyAPIExtention::CheckCorrect(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace API::inline RemoteConfig
