/*
 * Keeps three layers of configuration: defaults from the game, the text last fetched, and the
 * active values. `Fetch` only stores a text; its values take effect when `Activate` is called.
 * Lookups try the active values first and then the defaults. Activated text is also saved in the
 * preferences, so the next start begins with it before any fetch.
 */
#include "backends/RemoteConfigClient.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace API;

namespace backends {
namespace {

constexpr std::string_view ActiveKey = "remote_config_active";

std::optional<ConfigValues> ParseValues(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    ConfigValues values;
    for (const auto& [key, value] : json->AsObject()) {
        // A null member is left out, so the default for its key shows through. The text "on" stays
        // as it is, while the number 5 becomes "5".
        if (!value.IsNull()) values[key] = {value.IsString() ? value.AsString() : value.Dump(), true};
    }
    return values;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(HttpOptions limits)
    : limits(limits), active(ParseValues(Prefs::GetString(ActiveKey)).value_or(ConfigValues{})) {}

void RemoteConfigClient::CheckDependencies(Callback<bool> done) {
    Later([done] { done(true); });
}

void RemoteConfigClient::SetDefaults(ConfigValues values, Callback<> done) {
    defaults = std::move(values);
    Later(done);
}

void RemoteConfigClient::Fetch(double cacheSeconds, Callback<> done) {
    // Only a success is cached: fetched at 100 with a cache of 60 seconds, a call at 159 just
    // answers, and one at 160 fetches again.
    if (status == FetchStatus::Success && Time::RealNow() < fetchTime + cacheSeconds) return Later(done);

    const std::string address = Settings::Get("remoteConfigUrl");
    if (address.empty()) {
        Receive(ReadLocalFile());
        return Later(done);
    }

    status = FetchStatus::Pending;
    const auto onAnswer = [this, done](const HttpResponse& response) {
        if (response.result != HttpResult::Success) Log::Warning("No remote configuration: {}", response.error);
        Receive(response.body);
        // `done` runs after a failure too, so callers learn the outcome from `LastFetchStatus`.
        done();
    };
    Http::Get(address, {this, onAnswer}, limits);
}

std::string RemoteConfigClient::ReadLocalFile() const {
    if (Application::DataFolder().empty()) return {};
    return ReadWholeFile(Application::DataFolder() + "/remote-config.json", limits.maxBytes).value_or("");
}

void RemoteConfigClient::Receive(std::string text) {
    if (!ParseValues(text)) {
        // An empty text fails without a warning here, since the local file may simply not exist.
        if (!text.empty()) Log::Warning("The remote configuration is no JSON object.");
        // The text and time of the last success stay, so `Activate` can still use them.
        status = FetchStatus::Failure;
        return;
    }
    status = FetchStatus::Success;
    fetched = std::move(text);
    fetchTime = Time::RealNow();
}

void RemoteConfigClient::Activate(Callback<> done) {
    // With nothing usable fetched, the active values stay and `done` is called all the same.
    if (std::optional<ConfigValues> values = ParseValues(fetched)) {
        active = std::move(*values);
        Prefs::SetString(ActiveKey, fetched);
    }
    Later(done);
}

ConfigValues RemoteConfigClient::AllValues() const {
    ConfigValues all = active;
    // `insert` skips keys that are present, so active values win over defaults.
    all.insert(defaults.begin(), defaults.end());
    return all;
}

ConfigValue RemoteConfigClient::GetValue(std::string_view key) const {
    for (const ConfigValues* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace backends
