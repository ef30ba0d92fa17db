#pragma once

#include "backends/EventLogs.h"
#include "backends/RemoteConfigClient.h"
#include "services/ads/AdManager.h"
#include "tests/services/ScriptedAds.h"
#include "tests/support/EngineTest.h"

/// The shipped services on a scripted ad network and the real other backends, with a data folder.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() { UseDataFolder(); }

    template <class RemoteService = backends::RemoteConfigClient>
    void CreateServices() {
        ads = engine::Provide<API::IAdNetwork, ScriptedAds>();
        engine::Provide<API::IRemoteConfig, RemoteService>(limits);
        engine::Provide<API::IAnalytics, backends::AnalyticsLog>();
        engine::Provide<API::IAttribution, backends::AttributionLog>();
        Make(R"({"from": "Templates/Services"})");
        manager = API::AdManager::Ins();
    }

    /// Up to where every kind has been requested and none has loaded.
    void StartServices() {
        CreateServices();
        Step();
        ads->started();
        Advance(2.5);
    }

    engine::HttpOptions limits;
    engine::Ref<ScriptedAds> ads;
    engine::Ref<API::AdManager> manager;
};
