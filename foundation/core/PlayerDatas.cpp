/*
 * Puts typed getters and setters over the preference store for the framework's own settings and
 * counters. Nothing is cached here, so a getter reflects the latest write. Counters are limited
 * when read, through GetCount, but written as given.
 */
#include "foundation/core/PlayerDatas.h"

#include "foundation/core/PlayerPrefsExtension.h"

namespace NQExtension::PlayerDatas {

using namespace engine;
using namespace PlayerPrefsExtension;
using namespace PlayerPrefsKeysKVT;

bool CanVibrate() { return GetBool(CAN_VIBRATE, true); }

void SetCanVibrate(bool value) {
    SetBool(CAN_VIBRATE, value);
    // Raised after the write, so a listener that calls CanVibrate sees the new setting; it is
    // raised even if the value did not change.
    OnChangeVibrateSettingCallback.Raise(CanVibrate());
}

DateTime LastTimeLogin() { return GetDateTime(LAST_TIME_LOGIN); }
void SetLastTimeLogin(DateTime value) { SetDateTime(LAST_TIME_LOGIN, value); }

int DayLogin() { return GetCount(DAY_LOGIN); }
void SetDayLogin(int value) { Prefs::SetInt(DAY_LOGIN, value); }

int RateCount() { return GetCount(RATE_COUNT); }
void SetRateCount(int value) { Prefs::SetInt(RATE_COUNT, value); }

bool IsRatedApp() { return GetBool(IS_RATED_APP); }
void SetIsRatedApp(bool value) { SetBool(IS_RATED_APP, value); }

int SessionCount() { return GetCount(SESSION_COUNT); }
void SetSessionCount(int value) { Prefs::SetInt(SESSION_COUNT, value); }

int SessionInDay() { return GetCount(SESSION_IN_DAY); }
void SetSessionInDay(int value) { Prefs::SetInt(SESSION_IN_DAY, value); }

}  // namespace NQExtension::PlayerDatas
