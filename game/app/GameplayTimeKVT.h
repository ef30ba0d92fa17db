#pragma once

#include <vector>

#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

/// Adds up the real time played over all runs, and reports its milestones.
class GameplayTimeKVT : public Singleton<GameplayTimeKVT> {
public:
    static void Describe(Fields<GameplayTimeKVT>& fields);

    /// In seconds.
    float PlayTime() const;
    void SetPlayTime(float seconds);
    static double time() { return Time::RealNow(); }

    void OnStart() override;
    void OnUpdate() override;

    static inline Event<float> OnUpdatePlayTime;

private:
    void UpdateTimePlay();
    void CheckEngagement(float seconds);

    FixedCooldownTimerKVT updateTimer;
    std::vector<int> engagementTimes;  ///< The milestones still ahead, in minutes, ascending.
    double lastTime = 0;
};
