#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace NQExtension::PlayerPrefsKeysKVT {

inline constexpr std::string_view CAN_VIBRATE = "can_vibrate";
inline constexpr std::string_view IS_AUDIO_ON = "is_audio_on_";    ///< Followed by a mixer group.
inline constexpr std::string_view AUDIO_VOLUMN = "audio_volumn_";  ///< Followed by a mixer group.
inline constexpr std::string_view IS_RATED_APP = "is_rated_app";
inline constexpr std::string_view LAST_TIME_LOGIN = "last_time_login";
inline constexpr std::string_view DAY_LOGIN = "day_login";
inline constexpr std::string_view SESSION_COUNT = "session_count";
inline constexpr std::string_view SESSION_IN_DAY = "session_in_day";
inline constexpr std::string_view RATE_COUNT = "rate_count";

}  // namespace NQExtension::PlayerPrefsKeysKVT

/// The framework's own stored values.
namespace NQExtension::PlayerDatas {

inline engine::Event<bool> OnChangeVibrateSettingCallback;

/// On at first.
bool CanVibrate();
void SetCanVibrate(bool value);

engine::DateTime LastTimeLogin();
void SetLastTimeLogin(engine::DateTime value);

/// On how many different days the game was started.
int DayLogin();
void SetDayLogin(int value);

/// How often a rating was requested, whether or not the popup came up.
int RateCount();
void SetRateCount(int value);

bool IsRatedApp();
void SetIsRatedApp(bool value);

int SessionCount();
void SetSessionCount(int value);

int SessionInDay();
void SetSessionInDay(int value);

}  // namespace NQExtension::PlayerDatas
