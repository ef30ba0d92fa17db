/*
 * Plays tweens frame by frame. `TweenRunner` owns the states and adds each one's time; `PlayTo`
 * and `Show` turn the total into a lap and an eased progress, and pass that to the motion. A
 * `Tween` is a weak handle, so it does nothing once its state is gone. A sequence is a tween with
 * steps in place of a motion: it takes them from the runner and shows them at times derived from
 * its own progress.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

struct TweenState {
    struct Step {
        std::shared_ptr<TweenState> tween;
        float start;
        double shownTime = -1;  ///< Negative until it has begun.
    };

    // Losing either the owner or the target ends a tween silently, without `onComplete`.
    bool IsAlive() const { return !ended && owner && target; }
    bool IsEndless() const { return loops < 0; }
    double Length() const { return IsEndless() ? std::numeric_limits<double>::infinity() : double{seconds} * loops; }

    /// What this frame adds to its time.
    double Delta() const;
    void Begin();
    /// Shows the moment, and tells whether that is the end.
    bool Show(double time);
    void ShowSteps(float progress);
    void PlayTo(double time);

    Owner owner;
    Owner target;
    float seconds = 0;
    tween::Motion motion;
    std::int64_t madeInFrame = Time::Frame();
    double madeAt = CurrentOptions().clock->Seconds();
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool speedBased = false;
    bool inSequence = false;
    bool begun = false;
    // Only a mark: the runner drops the state after its pass, so a callback can end any tween
    // without disturbing the loop.
    bool ended = false;
    double elapsed = 0;
    double lap = 0;
    std::string id;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    float stepsProgress = 0;
};

namespace {

/// Thirty frames of a sixtieth are half a second, whatever rounding says.
constexpr double Tolerance = 1e-5;

class TweenRunner final : public System {
public:
    TweenRunner() {
        RunIn(Phase::Tweens, [this] { Advance(); });
    }

    std::vector<std::shared_ptr<TweenState>> playing;

private:
    void Advance() {
        // Callbacks may start tweens, which can move the vector's storage. The index and fixed
        // count allow for that, and the reference stays good because the state itself lives on the
        // heap.
        for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
            TweenState& tween = *playing[i];
            const double delta = tween.Delta();
            // Steps are driven by their sequence. A tween made this frame waits for the next,
            // which leaves time to configure it before it begins.
            if (tween.inSequence || tween.madeInFrame == Time::Frame() || delta == 0) continue;
            tween.PlayTo(tween.elapsed + delta);
        }
        std::erase_if(playing, [](const auto& tween) { return tween->inSequence || !tween->IsAlive(); });
    }
};

template <class Change>
Tween Configure(const std::weak_ptr<TweenState>& handle, const Change& change) {
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

std::shared_ptr<TweenState> Add(Owner owner, Owner target, float seconds, tween::Motion motion) {
    auto state = std::make_shared<TweenState>();
    state->owner = *owner;
    state->target = *target;
    state->seconds = std::max(0.0f, seconds);
    state->motion = std::move(motion);
    return Use<TweenRunner>().playing.emplace_back(std::move(state));
}

}  // namespace

double TweenState::Delta() const {
    if (!realTime) return Time::Delta();
    if (begun) return Time::RealDelta();
    // The frame that made it may have spent long on loading first, and that must not swallow the animation.
    return std::min<double>(Time::RealDelta(), CurrentOptions().clock->Seconds() - madeAt);
}

void TweenState::Begin() {
    if (std::exchange(begun, true) || !motion.begin) return;
    const float distance = motion.begin();
    // Until here `seconds` held a speed: a distance of 10 at speed 5 becomes 2 seconds.
    if (speedBased && seconds > 0) seconds = distance / seconds;
}

bool TweenState::Show(double time) {
    // Must come first, since it may change `seconds`, on which the length and the laps depend.
    Begin();
    const bool atEnd = time >= Length() - Tolerance;
    const double laps = seconds > 0 ? time / seconds : 0;
    // With 2 seconds and 3 loops, time 2.5 is lap 1 at t = 0.25, which Yoyo shows as 0.75. At the
    // end the last lap is held at t = 1, since rounding down 3.0 would give the start of a fourth.
    // Two Yoyo loops therefore end at progress 0.
    const double lapNow = atEnd ? loops - 1 : std::floor(laps);
    const float t = atEnd || seconds <= 0 ? 1 : static_cast<float>(laps - lapNow);
    const bool backward = loopType == LoopType::Yoyo && std::fmod(lapNow, 2) == 1;
    // The steps of a sequence finish their lap before the next one rewinds them.
    if (std::exchange(lap, lapNow) < lapNow && loopType == LoopType::Restart) ShowSteps(1);

    // Going backward mirrors the time, not the result, so the way back retraces the same curve.
    const float progress = Evaluate(ease, backward ? 1 - t : t);
    motion.show ? motion.show(progress) : ShowSteps(progress);
    return atEnd;
}

void TweenState::ShowSteps(float progress) {
    const bool rewinding = progress < std::exchange(stepsProgress, progress);
    for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
        // Rewinds in reverse, so that where steps share a target, the earliest has the last word.
        Step& step = steps[rewinding ? steps.size() - 1 - i : i];
        if (!step.tween->IsAlive()) continue;
        const double sinceStart = double{progress} * seconds - step.start;
        // A step not yet reached is left untouched, because showing it would fix its starting
        // value too early. One that has begun is still taken back to 0.
        if (sinceStart < -Tolerance && step.shownTime < 0) continue;
        const double time = std::clamp(sinceStart, 0.0, step.tween->Length());
        // Skips steps that stand still, such as those that finished earlier.
        if (std::exchange(step.shownTime, time) == time) continue;
        // Reaching the end does not set `ended` on a step, so a later lap can still rewind it.
        if (step.tween->Show(time) && !rewinding && step.tween->onComplete) step.tween->onComplete();
    }
}

void TweenState::PlayTo(double time) {
    if (!IsAlive()) return;
    elapsed = time;
    const auto play = [this] {
        // Showing may have killed the tween or destroyed its target, and then it must not report
        // completion.
        if (!Show(elapsed) || !IsAlive()) return;
        // Set before the callback, which thus sees the tween as done and cannot complete it a
        // second time.
        ended = true;
        if (onComplete) std::exchange(onComplete, {})();
    };
    // A tween that fails is ended, or it would fail again every frame.
    if (!Guarded(owner.Get(), play)) ended = true;
}

Tween Tween::SetEase(Ease ease) const {
    return Configure(state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Configure(state, [&](TweenState& tween) { tween.realTime = realTime; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Configure(state, [&](TweenState& tween) {
        // A count of 0 plays once; a negative one never ends.
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    return Configure(state, [&](TweenState& tween) { tween.speedBased = speedBased; });
}

Tween Tween::SetId(std::string id) const {
    return Configure(state, [&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Configure(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsDone() const {
    const auto tween = state.lock();
    return !tween || !tween->IsAlive();
}

void Tween::Kill() const {
    Configure(state, [](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const {
    Configure(state, [](TweenState& tween) {
        // Any time past the end is shown as the end, so a huge one suffices. An endless tween has
        // no end to jump to and plays on.
        if (!tween.IsEndless()) tween.PlayTo(std::numeric_limits<float>::max());
    });
}

// Starts with no length and grows with each step. Linear ease keeps the steps on real time;
// another ease would bend the time of all of them.
Sequence::Sequence(Owner owner) : Tween(Add(owner, owner, 0, {})) { SetEase(Ease::Linear); }

Sequence Sequence::Append(const Tween& step) const {
    const auto sequence = state.lock();
    // Starts the step at the current end of the sequence, behind the longest step so far.
    return Insert(sequence ? sequence->seconds : 0, step);
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    const auto sequence = state.lock();
    const auto tween = step.state.lock();
    if (!sequence || !tween) return *this;
    // The runner lets go of the tween at its next pass; from then on the pointer in `steps` keeps
    // it alive.
    tween->inSequence = true;
    // The length has to be known now, while a speed only becomes a duration when the tween begins.
    // For the same reason an endless step is cut to one loop.
    tween->speedBased = false;
    tween->loops = std::max(1, tween->loops);
    // A step of 3 seconds inserted at 1 stretches a sequence of 2 seconds to 4. The length is read
    // once, so loops must be set before inserting.
    sequence->seconds = std::max(sequence->seconds, atSeconds + static_cast<float>(tween->Length()));
    auto& steps = sequence->steps;
    // Keeps the steps sorted by start, and those with equal starts in the order they were
    // inserted.
    steps.insert(std::ranges::upper_bound(steps, atSeconds, {}, &TweenState::Step::start), {tween, atSeconds});
    return *this;
}

Tween tween::Play(Owner owner, Owner target, float seconds, Motion motion) {
    return Tween(Add(owner, target, seconds, std::move(motion)));
}

void tween::Kill(std::string_view id) {
    for (const auto& tween : Use<TweenRunner>().playing) {
        // Tweens without an id hold an empty one, so an empty argument must match nothing rather
        // than all of them.
        if (!id.empty() && tween->id == id) tween->ended = true;
    }
}

}  // namespace engine
