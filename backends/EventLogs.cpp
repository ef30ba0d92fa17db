/*
 * Stands in for the analytics and attribution services by appending their events to local files.
 * Both logs turn their arguments into a JSON object and hand it to an `EventFile`, which adds the
 * time and the name and writes one line. The file is opened anew for each event, so no handle is
 * held between them.
 */
#include "backends/EventLogs.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace backends {

EventFile::EventFile(std::string_view name) {
    if (!Application::DataFolder().empty()) path = std::filesystem::path(Application::DataFolder()) / name;
}

void EventFile::Append(std::string_view event, Json::Object parameters) {
    if (path.empty()) return;
    PlainFile file(path, {.isAppending = true});
    // The size is checked before the write, so the last line may pass the limit. The rename
    // replaces an older ".1"; if it fails, the events go on into the same file.
    if (file.IsOpen() && file.Size() >= MostBytes) {
        std::error_code error;
        std::filesystem::rename(path, path + ".1", error);
        file = PlainFile(path, {.isAppending = true});
    }
    // Rounds to milliseconds: 12.34567 becomes 12.346.
    const double time = std::round(Time::RealNow() * 1000) / 1000;
    const Json line = Json::Object{{"time", time}, {"name", event}, {"params", std::move(parameters)}};
    if (!file.Write(line.Dump() + '\n') && !std::exchange(hasWarned, true)) {
        Log::Warning("Cannot write to {}; its events are lost.", path);
    }
}

void AnalyticsLog::Send(std::string_view name, std::span<const API::Parameter> parameters) {
    if (!isCollecting) return;
    // The last event starts at minus infinity, so the first one always opens a session, even with
    // the infinite default timeout. With that default no later event opens another.
    if (Time::RealNow() - lastEventTime >= sessionTimeout) file.Append("session_start", userProperties.AsObject());
    lastEventTime = Time::RealNow();

    Json::Object members;
    for (const API::Parameter& parameter : parameters) {
        members.push_back({parameter.Name, std::visit([](const auto& value) { return Json(value); }, parameter.Value)});
    }
    file.Append(name, std::move(members));
}

void AttributionLog::Start(std::string_view, API::AttributionEnvironment environment) {
    file.Append("start", {{"environment", EnumName(environment)}});
}

void AttributionLog::TrackAdRevenue(const API::AdRevenue& revenue) {
    file.Append("ad_revenue", {{"source", revenue.Source},
                               {"revenue", revenue.Amount},
                               {"currency", revenue.Currency},
                               {"network", revenue.Network},
                               {"unit", revenue.Unit},
                               {"placement", revenue.Placement}});
}

}  // namespace backends
