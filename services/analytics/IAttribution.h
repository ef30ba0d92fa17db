#pragma once

#include <string>
#include <string_view>

namespace API::inline LogEvent {

enum class AttributionEnvironment { Sandbox, Production };

struct AdRevenue {
    std::string Source;
    double Amount = 0;
    std::string Currency;
    std::string Network;
    std::string Unit;
    std::string Placement;
};

/// What `AdjustLogger` needs of an attribution service.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    /// The token is a secret.
    virtual void Start(std::string_view appToken, AttributionEnvironment environment) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace API::inline LogEvent
