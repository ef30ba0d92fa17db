#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

struct RoutineTask;

/// What a routine waits for. Every wait suspends, even for a condition that already holds.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame, 0, {}}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
inline Wait Seconds(double gameSeconds) { return {Wait::Kind::GameTime, gameSeconds, {}}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds, {}}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Steps that span frames: a coroutine that does nothing until `Component::StartRoutine` is given it.
/// It may `co_await` a `Wait`, another `Routine`, or whatever has `IsDone()`: a tween, a loading scene, a request.
/// It takes its arguments by value, and if it is a method of an instance it never runs on without that instance.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    promise_type() = default;

    template <class Self, class... Args>
        requires std::is_base_of_v<Instance, Self>
    explicit promise_type(Self& instance, Args&...) : self(instance), isMethod(true) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }

    std::suspend_always await_transform(Routine inner) {
        called = std::move(inner);
        return {};
    }

    template <class Work>
        requires requires(const Work& work) { work.IsDone(); }
    std::suspend_always await_transform(Work work) {
        return await_transform(Until([work = std::move(work)] { return work.IsDone(); }));
    }

    Owner self;
    bool isMethod = false;
    Wait wait;
    Routine called{Handle{}};
    std::exception_ptr failure;
};

/// A routine that was started. An empty handle is done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsDone() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

}  // namespace engine

template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "A routine outlives its call: take arguments by value.");
    using promise_type = engine::Routine::promise_type;
};
