/*
 * Decides when repeated work is due. `Call` tests the game clock against the stored moment and,
 * once that has passed, has the virtual `ResetNextTime` choose the next one, from a fixed or a
 * random delay. `FrameDelayerKVT` stands apart and counts its own checks instead of time.
 */
#include "foundation/core/CooldownTimerKVT.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace NQExtension {

using namespace engine;

double CooldownTimerKVT::CurrentTime() const { return fixedTime ? Time::FixedNow() : Time::Now(); }

// Reads the ordinary clock even when `fixedTime` is set, which affects re-arming only.
bool CooldownTimerKVT::CanCall() const { return Time::Now() > nextTime; }

bool CooldownTimerKVT::Call() {
    if (!CanCall()) return false;
    ResetNextTime();
    return true;
}

// Subtracted as doubles first, so a long running time costs no precision.
float CooldownTimerKVT::GetTimeLeft() const { return static_cast<float>(nextTime - Time::Now()); }

void FixedCooldownTimerKVT::Describe(Fields<FixedCooldownTimerKVT>& fields) {
    fields.Add("timeDelay", &FixedCooldownTimerKVT::timeDelay);
}

FixedCooldownTimerKVT FixedCooldownTimerKVT::FromJson(const Json& seconds) {
    return FixedCooldownTimerKVT(Decode<float>(seconds));
}

// Counts from now, not from the missed moment: with a delay of 2, a timer due at 10 but called at
// 13 is next due at 15.
void FixedCooldownTimerKVT::ResetNextTime() { SetNextTime(CurrentTime() + timeDelay); }

void RandomCooldownTimerKVT::Describe(Fields<RandomCooldownTimerKVT>& fields) {
    fields.Add("timeDelayMin", &RandomCooldownTimerKVT::timeDelayMin)
        .Add("timeDelayMax", &RandomCooldownTimerKVT::timeDelayMax);
}

RandomCooldownTimerKVT RandomCooldownTimerKVT::FromJson(const Json& range) {
    return RandomCooldownTimerKVT(PairKVT<float>::FromJson(range));
}

void RandomCooldownTimerKVT::SetTime(float min, float max) {
    timeDelayMin = min;
    timeDelayMax = max;
}

void RandomCooldownTimerKVT::ResetNextTime() { SetNextTime(CurrentTime() + Random::Range(timeDelayMin, timeDelayMax)); }

void FrameDelayerKVT::Describe(Fields<FrameDelayerKVT>& fields) {
    fields.Add("delayNumber", &FrameDelayerKVT::delayNumber);
}

bool FrameDelayerKVT::Check() {
    // With a `delayNumber` of 2 the count runs 0, 1, 2 and the answers are no, no, yes. Zero or
    // less says yes each time.
    const bool isDue = count >= delayNumber;
    count = isDue ? 0 : count + 1;
    return isDue;
}

}  // namespace NQExtension
