/*
 * Binds each service interface to its built-in implementation, so that game code can reach them
 * through the interfaces alone.
 */
#include "backends/Backends.h"

#include "backends/BuiltInAds.h"
#include "backends/EventLogs.h"
#include "backends/RemoteConfigClient.h"

namespace backends {

void ProvideBuiltIn() {
    engine::Provide<API::IAdNetwork, BuiltInAds>();
    engine::Provide<API::IRemoteConfig, RemoteConfigClient>();
    engine::Provide<API::IAnalytics, AnalyticsLog>();
    engine::Provide<API::IAttribution, AttributionLog>();
}

}  // namespace backends
