#pragma once

#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"
#include "services/analytics/IAnalytics.h"

class EventData;
class EventEnvironment;
class ListEventData;

struct CycleConfigs {
    static void Describe(Fields<CycleConfigs>& fields);

    float TotalTime = 60;  ///< Seconds.
};

/// Alternates day and night on game time. Each night belongs to the next event of the list.
/// Every launch begins with a whole day; only the place in the list carries over.
class DayTimeManager : public Singleton<DayTimeManager> {
public:
    static void Describe(Fields<DayTimeManager>& fields);

    bool IsDay() const;
    /// Begins that event's night at once.
    void StartEvent(Ref<EventData> event);
    void ChooseEvent(Ref<EventData> event);
    void SetEvent(Ref<EventData> event);
    /// Ends the running phase within the next frames.
    void EndCycle() { CycleTime = 0.05f; }

    float CycleRunTime() const { return totalCycleTime - CycleTime; }
    const CycleConfigs& GetCycle(bool isDay) const { return isDay ? dayConfig : nightConfig; }
    API::Parameter DayParameter() const;

    void OnLoaded() override;
    void OnUpdate() override;

    static inline Event<int> OnStartNewDay;        ///< With the number of nights since the launch.
    static inline Event<float> OnUpdateCycleTime;  ///< Seconds left, each frame.
    static inline Event<bool> OnChangeCycle;       ///< True as a day begins.
    static inline Event<Ref<EventData>> OnChangeEvent;

    Ref<EventData> CurrentEvent;  ///< Of this night, or of the coming one.
    float CycleTime = 0;          ///< Seconds left of the running phase.

protected:
    void SetUp() override;

private:
    void StartCycle(bool isDay);
    Routine IECycle(bool isDay);
    void NextEvent();
    int DayCount() const;
    void SetDayCount(int value);

    CycleConfigs dayConfig;
    CycleConfigs nightConfig;
    float simulateSpeed = 1;
    FixedCooldownTimerKVT saveCycleTimer;
    Ref<ListEventData> events;
    Ref<EventEnvironment> environment;
    float totalCycleTime = 0;
    RoutineHandle cycle;
};
