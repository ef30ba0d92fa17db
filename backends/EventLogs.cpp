#include "backends/EventLogs.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace backends {

EventFile::EventFile(std::string_view name) {
    if (!Application::DataFolder().empty()) path = std::filesystem::path(Application::DataFolder()) / name;
}

void EventFile::Append(std::string_view event, Json::Object parameters) {
    if (path.empty()) return;
    std::error_code error;
    if (std::filesystem::file_size(path, error) >= MostBytes && !error)
        std::filesystem::rename(path, path + ".1", error);

    // Only a plain file is opened: opening a pipe or a device in its place would keep the game waiting.
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    std::ofstream file;
    if (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found) {
        const double time = std::round(Time::RealNow() * 1000) / 1000;
        const Json line = Json::Object{{"time", time}, {"name", event}, {"params", std::move(parameters)}};
        file.open(path, std::ios::app);
        file << line.Dump() << '\n' << std::flush;
    }
    if (!file.is_open() || !file) {
        if (!std::exchange(hasWarned, true)) Log::Warning("Cannot write to {}; its events are lost.", path);
    }
}

void AnalyticsLog::Send(std::string_view name, std::span<const API::Parameter> parameters) {
    if (!isCollecting) return;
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
