/*
 * Forwards ad revenue to the attribution service, which is started only when AdManager announces
 * its initialization. OnStart subscribes to both events, and the systems are looked up anew each
 * time one fires.
 */
#include "services/analytics/AdjustLogger.h"

#include "engine/core/Settings.h"
#include "engine/core/System.h"
#include "services/ads/AdManager.h"
#include "services/analytics/IAttribution.h"

using namespace engine;

namespace API::inline LogEvent {
namespace {

const Register<AdjustLogger> classes;

Ref<IAttribution> Service() { return FindSystem<IAttribution>(); }

// The ad's own record has no platform name, so that comes from the network. The currency is fixed
// because AdInfo gives revenue in US dollars.
void ReportRevenue(const AdInfo& ad) {
    const Ref<IAdNetwork> network = FindSystem<IAdNetwork>();
    Service()->TrackAdRevenue({.Source = std::string(network->PlatformName()),
                               .Amount = ad.Revenue,
                               .Currency = "USD",
                               .Network = ad.NetworkName,
                               .Unit = ad.AdUnitIdentifier,
                               .Placement = ad.Placement});
}

}  // namespace

void AdjustLogger::OnStart() {
    // Stored before subscribing, because the handler below reads the member when the event fires.
    AdjustAppToken = Settings::Get("attributionToken");
    AdManager::OnApplovinAdsRevenuePaid.Add(this, ReportRevenue);
    AdManager::OnInitilized.Add(this, [this] { Service()->Start(AdjustAppToken, AttributionEnvironment::Production); });
}

}  // namespace API::inline LogEvent
