#pragma once

#include <functional>
#include <utility>

namespace engine {
namespace detail {
void ResetWithEngine(std::function<void()> reset);
}

/// A static variable that returns to its first value when the engine ends, so that one process can start the
/// game twice: `static inline Static<int> OpeningCount;`. A static `Ref`, `Event` or `Callback` needs no such help.
template <class T>
class Static {
public:
    explicit Static(T first = {}) : value(first) {
        detail::ResetWithEngine([this, first = std::move(first)] { value = first; });
    }

    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    Static& operator=(T next) {
        value = std::move(next);
        return *this;
    }

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

}  // namespace engine
