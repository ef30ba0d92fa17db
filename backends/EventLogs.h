#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/System.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"

namespace backends {

/// A file in the data folder with a line of JSON for each event. When it is full it becomes "<name>.1".
/// With no data folder nothing is written; a file that cannot be written costs one warning.
class EventFile {
public:
    static constexpr std::uintmax_t MostBytes = 5'000'000;

    explicit EventFile(std::string_view name);

    void Append(std::string_view event, engine::Json::Object parameters);

private:
    std::string path;
    bool hasWarned = false;
};

/// Writes "analytics.jsonl". Each session begins with a "session_start" that carries the user properties.
class AnalyticsLog : public engine::System, public API::IAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override { userProperties.Set(name, value); }
    void SetSessionTimeout(double seconds) override { sessionTimeout = seconds; }
    void Send(std::string_view name, std::span<const API::Parameter> parameters) override;

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    EventFile file{"analytics.jsonl"};
    engine::Json userProperties = engine::Json::Object{};
    bool isCollecting = false;
    double sessionTimeout = Never;
    double lastEventTime = -Never;
};

/// Writes "attribution.jsonl".
class AttributionLog : public engine::System, public API::IAttribution {
public:
    void Start(std::string_view appToken, API::AttributionEnvironment environment) override;
    void TrackAdRevenue(const API::AdRevenue& revenue) override;

private:
    EventFile file{"attribution.jsonl"};
};

}  // namespace backends
