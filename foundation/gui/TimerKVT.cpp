/*
 * Runs a countdown as a routine on a shared manager rather than on the timer itself. The loop
 * reads its fields anew each second, which is how added seconds, a new type or a pause reach it.
 */
#include "foundation/gui/TimerKVT.h"

#include "engine/ui/Label.h"
#include "foundation/core/DateTimeExtensionKVT.h"
#include "foundation/core/NQEManagerKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<TimerKVT> classes;

void TimerKVT::Describe(Fields<TimerKVT>& fields) { fields.Require<Label>().Add("type", &TimerKVT::type); }

std::string TimerKVT::GetCountDownFormat(int second, TimerType type) {
    if (type == TimerType::hour) return DateTimeExtensionKVT::GetHourFormat(second);
    return type == TimerType::minute ? DateTimeExtensionKVT::ToMinuteFormat(second) : std::to_string(second);
}

void TimerKVT::CountDown(int second, Callback<> finish) {
    if (!countDownText) countDownText = GetComponent<Label>();
    currentSecond = second;
    ieCountDown.Stop();
    const RoutineHandle started = NQEManagerKVT::Ins()->StartRoutine(IECountDown(std::move(finish)));
    if (!started.IsDone()) ieCountDown = started;  // Otherwise `finish` has run, and may have begun the next.
}

void TimerKVT::StopCountDown(bool completely) {
    if (completely) {
        ieCountDown.Stop();
    } else {
        // The second under way still runs out; then the loop waits frame by frame without
        // counting.
        isStop = true;
    }
}

Routine TimerKVT::IECountDown(Callback<> finish) {
    // From 3 it shows 3, 2 and 1 for a second each, then finishes; from 0 or less it finishes
    // without waiting.
    while (currentSecond > 0) {
        countDownText->SetText(GetCountDownFormat(currentSecond--, type));
        co_await RealSeconds(1);
        while (isStop) co_await NextFrame();
    }
    finish();
}

}  // namespace NQExtension::inline UI
