/*
 * Ties each remote setting's key to the field that holds its built-in value, with a permitted
 * range for the numeric ones.
 */
#include "game/app/AppRemoteDatasKVT.h"

#include "engine/scene/Scenes.h"

namespace {
const Register<AppRemoteDatasKVT> classes;
}

std::vector<API::RemoteValueAttribute> AppRemoteDatasKVT::RemoteValues() {
    using enum API::RemoteRange;
    return {
        {"use_rate", &UseRate},
        {"show_mode", &ShowMode},
        {"show_shield_popup", &ShowShieldPopup},
        {"level_show_rate", &LevelShowRate, NotNegative},
        {"level_show_inter", &LevelShowInter, NotNegative},
        {"level_custom_show_inter", &LevelCustomShowInter, NotNegative},
        {"lock_base_time", &LockBaseTime, Positive},
        {"time_delay_show_get_money", &TimeDelayShowGetMoney, Positive},
        {"minute_spam_inter", &MinuteSpamInter, NotNegative},
        {"can_spam_ads", &CanSpamAds},
        {"add_barrier_time", &this->AddBarrierTimeKVT, Positive},
    };
}

void AppRemoteDatasKVT::SetUp() {
    // Without a RemoteConfigManager in the scenes nothing is bound here, and the fields keep the
    // defaults given in the header.
    if (const auto manager = Scenes::Find<API::RemoteConfigManager>()) manager->Bind(this);
}
