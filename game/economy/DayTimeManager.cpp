/*
 * Alternates day and night as a chain of routines, each counting down one phase and then starting
 * the opposite one. StartCycle is the single way into a phase: it saves which one it is, replaces
 * the running countdown and tells the listeners. The end of a night also raises the day count and
 * moves on to the next event. CurrentEvent has to be set before a night starts, because the
 * countdown reads its name and scenery.
 */
#include "game/economy/DayTimeManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "foundation/core/ListExtensionKVT.h"
#include "foundation/core/PlayerPrefsExtension.h"
#include "game/app/Game.h"
#include "game/economy/EventData.h"
#include "game/economy/EventScenery.h"

namespace {

const Register<DayTimeManager> classes;

constexpr std::string_view EventIndexKey = "event_index";
constexpr std::string_view IsDayKey = "vandel_is_day_time";
constexpr std::string_view DayCountKey = "vandel_day_count";
constexpr std::string_view CycleTimeKey = "vandel_cycle_time";

}  // namespace

void CycleConfigs::Describe(Fields<CycleConfigs>& fields) { fields.Add("TotalTime", &CycleConfigs::TotalTime); }

void DayTimeManager::Describe(Fields<DayTimeManager>& fields) {
    using Self = DayTimeManager;
    fields.Add("dayConfig", &Self::dayConfig).Add("nightConfig", &Self::nightConfig);
    fields.Add("simulateSpeed", &Self::simulateSpeed).Add("saveCycleTimer", &Self::saveCycleTimer);
    fields.Add("events", &Self::events).Add("environment", &Self::environment);
}

void DayTimeManager::OnLoaded() {
    // A phase of length 0 would be over after a single frame.
    if (dayConfig.TotalTime <= 0 || nightConfig.TotalTime <= 0) throw ContentError("day and night each need a length");
}

void DayTimeManager::SetUp() {
    CycleTime = Prefs::GetFloat(CycleTimeKey, dayConfig.TotalTime);
    SetEvent(ListExtensionKVT::GetElementClamp(events->Datas, Prefs::GetInt(EventIndexKey)));
    PlayerPrefsExtension::SetBool(IsDayKey, true);
    SetDayCount(0);
    StartCycle(true);
}

void DayTimeManager::OnUpdate() {
    if (saveCycleTimer.Call()) Prefs::SetFloat(CycleTimeKey, CycleTime);
    if (Input::WasPressed(Key::T)) EndCycle();
}

bool DayTimeManager::IsDay() const { return PlayerPrefsExtension::GetBool(IsDayKey, true); }
int DayTimeManager::DayCount() const { return PlayerPrefsExtension::GetCount(DayCountKey); }
API::Parameter DayTimeManager::DayParameter() const { return {"day", std::to_string(DayCount())}; }

void DayTimeManager::SetDayCount(int value) {
    Prefs::SetInt(DayCountKey, value);
    OnStartNewDay.Raise(value);
}

void DayTimeManager::StartEvent(Ref<EventData> event) {
    // The saved place in the list does not move, so the end of this night advances from where the
    // list stood before.
    ChooseEvent(event);
    StartCycle(false);
    Log::Info("Start event: " + event->ID);
}

void DayTimeManager::ChooseEvent(Ref<EventData> event) {
    Track("select_event", {{"id", event->ID}});
    SetEvent(event);
}

void DayTimeManager::SetEvent(Ref<EventData> event) {
    Log::Info("set event: " + event->ID);
    CurrentEvent = event;
    OnChangeEvent.Raise(event);
}

void DayTimeManager::NextEvent() {
    const int stored = std::max(0, Prefs::GetInt(EventIndexKey));
    // Wraps at the end: with four events, 2 leads to 3, and 3 or a stale 9 leads to 0.
    const int next = stored < ListExtensionKVT::LastIndex(events->Datas) ? stored + 1 : 0;
    Prefs::SetInt(EventIndexKey, next);
    SetEvent(events->Datas[next]);
}

void DayTimeManager::StartCycle(bool isDay) {
    PlayerPrefsExtension::SetBool(IsDayKey, isDay);
    // Without this, an interrupted phase would go on counting down beside the new one.
    cycle.Stop();
    cycle = StartRoutine(IECycle(isDay));
    OnChangeCycle.Raise(isDay);
}

Routine DayTimeManager::IECycle(bool isDay) {
    if (isDay) {
        environment->ReturnDefault();
    } else {
        Notify(CurrentEvent->Name + " started!");
        environment->SetSettings(CurrentEvent->EnvSettings);
    }
    totalCycleTime = CycleTime = GetCycle(isDay).TotalTime;
    do {
        // Works on the member, so EndCycle can cut the phase short from outside: at 0.02 seconds a
        // frame and a speed of 1, its 0.05 is used up in three frames. The last value announced
        // may lie a little below zero.
        CycleTime -= Time::Delta() * simulateSpeed;
        OnUpdateCycleTime.Raise(CycleTime);
        co_await NextFrame();
    } while (CycleTime > 0);

    if (!isDay) {
        SetDayCount(DayCount() + 1);
        NextEvent();
    }
    // Has to come last, since it stops the handle of the routine that is running here.
    StartCycle(!isDay);
}
