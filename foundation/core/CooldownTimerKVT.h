#pragma once

#include "foundation/core/ValueTypes.h"

namespace NQExtension {

/// Paces work that its owner offers every frame, on game time. It is due at first, and never catches up.
class CooldownTimerKVT {
public:
    virtual ~CooldownTimerKVT() = default;

    /// The moment from which it re-arms.
    double CurrentTime() const;
    bool CanCall() const;
    /// If it is due, re-arms it and answers true.
    bool Call();
    virtual void ResetNextTime() {}
    void SetNextTime(double gameTime) { nextTime = gameTime; }
    /// Negative once it is due.
    float GetTimeLeft() const;

    bool fixedTime = false;  ///< Re-arms from the last physics step.

private:
    double nextTime = 0;
};

/// Content may write just the seconds.
class FixedCooldownTimerKVT : public CooldownTimerKVT {
public:
    static void Describe(engine::Fields<FixedCooldownTimerKVT>& fields);
    static FixedCooldownTimerKVT FromJson(const engine::Json& seconds);

    FixedCooldownTimerKVT() = default;
    explicit FixedCooldownTimerKVT(float delay) : timeDelay(delay) {}

    float TimeDelay() const { return timeDelay; }
    void SetTimeDelay(float seconds) { timeDelay = seconds; }
    void SetDelayTime(float seconds) { SetTimeDelay(seconds); }
    void ResetNextTime() override;

private:
    float timeDelay = 0;
};

/// Draws each delay anew. Content may write `[min, max]`.
class RandomCooldownTimerKVT : public CooldownTimerKVT {
public:
    static void Describe(engine::Fields<RandomCooldownTimerKVT>& fields);
    static RandomCooldownTimerKVT FromJson(const engine::Json& range);

    RandomCooldownTimerKVT() = default;
    RandomCooldownTimerKVT(float min, float max) : timeDelayMin(min), timeDelayMax(max) {}
    explicit RandomCooldownTimerKVT(PairKVT<float> range) : RandomCooldownTimerKVT(range.First, range.Second) {}

    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    void SetTime(float min, float max);
    void SetConfig(PairKVT<float> range) { SetTime(range.First, range.Second); }
    void ResetNextTime() override;

private:
    float timeDelayMin = 0;
    float timeDelayMax = 0;
};

/// Says no `delayNumber` times, then yes once, and so on.
class FrameDelayerKVT {
public:
    static void Describe(engine::Fields<FrameDelayerKVT>& fields);

    FrameDelayerKVT() = default;
    explicit FrameDelayerKVT(int delayNumber) : delayNumber(delayNumber) {}

    bool Check();

private:
    int delayNumber = 0;
    int count = 0;
};

}  // namespace NQExtension
