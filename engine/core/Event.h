#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

/// A function that is dropped with its owner: `{this, [this] { ... }}` or `{this, &Door::Open}`.
/// The function may take all of the arguments or none. Calling an empty or orphaned callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class F>
    Callback(T* owner, F action) : owner(owner) {
        function = std::make_shared<Function>([=, action = std::move(action)](const Args&... args) mutable {
            if constexpr (std::is_member_function_pointer_v<F>) {
                if constexpr (std::is_invocable_v<F, T*, const Args&...>) {
                    (owner->*action)(args...);
                } else {
                    (owner->*action)();
                }
            } else if constexpr (std::is_invocable_v<F&, const Args&...>) {
                action(args...);
            } else {
                action();
            }
        });
    }

    template <class T, class F>
    Callback(const Ref<T>& owner, F action) : Callback(owner.Get(), std::move(action)) {}

    explicit operator bool() const { return function && owner; }
    bool BelongsTo(const Owner& candidate) const { return owner == candidate; }

    void operator()(const Args&... args) const {
        if (!*this) return;
        const auto running = function;  // The call may replace or destroy this callback.
        const Owner culprit = owner;
        try {
            (*running)(args...);
        } catch (const std::exception& exception) {
            Log::Failure(culprit.Get(), exception);
        }
    }

    /// Empties the callback and then runs what it held, so that the call may store the next one.
    void RunOnce(const Args&... args) { std::exchange(*this, {})(args...); }

private:
    using Function = std::function<void(const Args&...)>;

    Owner owner;
    std::shared_ptr<Function> function;
};

/// Names one listener of an event, for removing just that one.
enum class ListenerId { None };

/// Calls its listeners in the order they were added. A listener goes with its owner, so nobody has to
/// unsubscribe, and a static event is empty again when the engine ends.
/// While it is raised, a removed listener is not called any more and an added one not yet.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    /// `Add(this, &Door::Open)` or `Add(this, [this] { ... })`.
    template <class T, class F>
    ListenerId Add(const T& owner, F action) {
        return Add(Callback<Args...>(owner, std::move(action)));
    }

    ListenerId Add(Callback<Args...> callback) {
        if (!state) state = std::make_shared<State>();
        state->Prune();
        state->listeners.push_back({std::move(callback), ListenerId{++state->lastId}});
        return state->listeners.back().id;
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }

    /// Removes every listener of that owner.
    void Remove(const Owner& owner) {
        RemoveIf([&owner](const Listener& listener) { return listener.callback.BelongsTo(owner); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    void Raise(const Args&... args) const {
        if (!state) return;
        const auto raised = state;  // A listener may destroy the event.
        ++raised->raising;
        for (std::size_t i = 0, count = raised->listeners.size(); i < count; ++i) {
            raised->listeners[i].callback(args...);
        }
        --raised->raising;
    }

private:
    struct Listener {
        Callback<Args...> callback;
        ListenerId id;
    };

    struct State {
        std::vector<Listener> listeners;
        int raising = 0;
        int lastId = 0;

        void Prune() {
            if (raising == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener.callback; });
        }
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!state) return;
        for (Listener& listener : state->listeners) {
            if (matches(listener)) listener.callback = {};
        }
        state->Prune();
    }

    std::shared_ptr<State> state;
};

}  // namespace engine
