#include "game/app/AppRemoteDatasKVT.h"

#include "engine/scene/Scenes.h"

namespace {
const Register<AppRemoteDatasKVT> classes;
}

std::vector<API::RemoteValueAttribute> AppRemoteDatasKVT::RemoteValues() {
    return {
        {"use_rate", &UseRate},
        {"show_mode", &ShowMode},
        {"show_shield_popup", &ShowShieldPopup},
        {"level_show_rate", &LevelShowRate},
        {"level_show_inter", &LevelShowInter},
        {"level_custom_show_inter", &LevelCustomShowInter},
        {"lock_base_time", &LockBaseTime},
        {"time_delay_show_get_money", &TimeDelayShowGetMoney},
        {"minute_spam_inter", &MinuteSpamInter},
        {"can_spam_ads", &CanSpamAds},
        {"add_barrier_time", &this->AddBarrierTimeKVT},
    };
}

void AppRemoteDatasKVT::SetUp() {
    if (const auto manager = Scenes::Find<API::RemoteConfigManager>()) manager->Bind(this);
}
