#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace NQExtension::inline UI {

/// 65 seconds read "00:01:05", "01:05" and "65".
enum class TimerType { hour, minute, second };

/// Counts real seconds down on the label of its object, also while that is hidden. The last it shows is 1.
class TimerKVT : public engine::Component {
public:
    static void Describe(engine::Fields<TimerKVT>& fields);
    static std::string GetCountDownFormat(int second, TimerType type);

    /// Replaces a running countdown.
    void CountDown(int second, engine::Callback<> finish = {});
    void AddSecond(int seconds) { currentSecond += seconds; }
    /// Completely, it never finishes; otherwise it waits for `ContinueCountDown`.
    void StopCountDown(bool completely);
    void ContinueCountDown() { isStop = false; }

    void SetType(TimerType value) { type = value; }
    /// None before the first countdown.
    engine::Ref<engine::Label> CountDownText() const { return countDownText; }
    int CurrentSecond() const { return currentSecond; }

private:
    engine::Routine IECountDown(engine::Callback<> finish);

    TimerType type = TimerType::hour;
    engine::Ref<engine::Label> countDownText;
    engine::RoutineHandle ieCountDown;
    bool isStop = false;
    int currentSecond = 0;
};

}  // namespace NQExtension::inline UI
