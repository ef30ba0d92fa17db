#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "game/Prelude.h"
#include "game/houses/HouseLockerKVT.h"
#include "services/remoteconfig/RemoteConfigManager.h"

/// The tuning values that remote configuration may override.
class AppRemoteDatasKVT : public Singleton<AppRemoteDatasKVT>, public API::IRemoteTarget {
public:
    std::vector<API::RemoteValueAttribute> RemoteValues() override;
    float GetTimeDelayInter() const { return TimeDelayShowGetMoney; }

    bool UseRate = true;
    bool ShowMode = true;
    bool ShowShieldPopup = true;
    int LevelShowRate = 2;   ///< Openings of the free-money popup before it asks for a rating.
    int LevelShowInter = 2;  ///< Deliveries before the first interstitial.
    int LevelCustomShowInter = 14;
    float LockBaseTime = 60;           ///< Seconds.
    float TimeDelayShowGetMoney = 60;  ///< Seconds.
    int MinuteSpamInter = 10;
    bool CanSpamAds = true;
    int AddBarrierTimeKVT = 7;  ///< Minutes.

protected:
    void SetUp() override;
};
