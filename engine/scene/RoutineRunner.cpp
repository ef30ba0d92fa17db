/*
 * Runs each task as a stack of coroutines, of which the innermost is resumed until it waits.
 * `Start` takes the first step at once; after that, one pass for end-of-frame waits and one for
 * all others resume what is due. A step that fails stops its task, and each pass ends by dropping
 * the tasks that are no longer alive.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Thirty frames of a sixtieth are half a second, whatever rounding says.
constexpr double Tolerance = 1e-5;

}  // namespace

RoutineTask::RoutineTask(Component& host, Routine routine) : host(host), era(host.routineEra) {
    stack.push_back(std::move(routine));
}

bool RoutineTask::IsWanted() const { return !stopped && host && host->routineEra == era; }

bool RoutineHandle::IsDone() const {
    const auto running = task.lock();
    return !running || !RoutineRunner::IsAlive(*running);
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->stopped = true;
}

RoutineRunner::RoutineRunner() {
    RunIn(Phase::Routines, [this] { RunPass(Phase::Routines); });
    RunIn(Phase::EndOfFrame, [this] { RunPass(Phase::EndOfFrame); });
}

RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
    // A copy of the pointer, since the step may start more routines and so move the elements of
    // `tasks`.
    const auto task = tasks.emplace_back(std::make_shared<RoutineTask>(host, std::move(routine)));
    if (!Guarded(&host, [&] { Resume(*task); })) task->stopped = true;
    return RoutineHandle(task);
}

bool RoutineRunner::IsAlive(const RoutineTask& task) {
    const auto hasItsInstance = [](const Routine& routine) {
        return !routine.handle.promise().isMethod || routine.handle.promise().self;
    };
    // One routine in the stack whose instance is gone ends the whole task, even if the innermost
    // could go on.
    return task.IsWanted() && !task.stack.empty() && std::ranges::all_of(task.stack, hasItsInstance);
}

void RoutineRunner::RunPass(Phase phase) {
    // The count is taken beforehand: routines started during the pass have already had their first
    // step.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        const auto step = [&] {
            if (IsAlive(task) && IsDue(task, phase)) Resume(task);
        };
        if (!Guarded(task.host.Get(), step)) task.stopped = true;
    }
    std::erase_if(tasks, [](const auto& task) { return !IsAlive(*task); });
}

bool RoutineRunner::IsDue(const RoutineTask& task, Phase phase) {
    using enum Wait::Kind;
    const Wait::Kind kind = task.wait.kind;
    if (phase == Phase::EndOfFrame || kind == EndOfFrame) return phase == Phase::EndOfFrame && kind == EndOfFrame;
    if (kind == Condition) return task.wait.condition();
    // A timed wait lasts at least until the next frame: `Seconds(0)` begun in frame 10 is due in
    // frame 11. Conditions, tested above, are exempt.
    if (Time::Frame() == task.waitingSinceFrame) return false;
    return kind == NextFrame || (kind == GameTime ? Time::Now() : Time::RealNow()) >= task.deadline - Tolerance;
}

void RoutineRunner::Resume(RoutineTask& task) {
    // Routines this deep or deeper were entered in this very step, and have not waited yet.
    std::size_t freshDepth = task.stack.size() + 1;
    while (IsAlive(task)) {
        const Routine::Handle current = task.stack.back().handle;
        Routine::promise_type& promise = current.promise();
        current.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (promise.called.handle) {
            // The move empties `called`, so the outer routine does not enter it again when it is
            // resumed.
            task.stack.push_back(std::move(promise.called));
            freshDepth = std::min(freshDepth, task.stack.size());
        } else if (!current.done()) {
            return Park(task, std::move(promise.wait));
        } else {
            // From a stack of one, `freshDepth` starts at 2. An inner routine entered now makes
            // the depth 2, and if it ends at once, 2 >= 2 parks the outer one until a later pass.
            // Had it waited in an earlier step, this step would have begun with `freshDepth` 3,
            // and the outer one would go on immediately.
            const bool neverWaited = task.stack.size() >= freshDepth;
            task.stack.pop_back();
            if (neverWaited) return Park(task, Until([] { return true; }));
        }
    }
}

void RoutineRunner::Park(RoutineTask& task, Wait wait) {
    task.deadline = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
    task.waitingSinceFrame = Time::Frame();
    task.wait = std::move(wait);
}

}  // namespace engine
