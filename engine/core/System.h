#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// The steps of one frame, in order. Those marked * also run while the game is suspended.
enum class Phase {
    Start,
    Input,     ///< *
    Backends,  ///< *
    Pointer,   ///< *
    Physics,
    Update,
    Routines,
    Tweens,
    Navigation,
    Animation,
    LateUpdate,
    Layout,  ///< *
    Particles,
    Draw,   ///< *
    Sound,  ///< *
    EndOfFrame,
    Destruction,  ///< *
    Commit,       ///< *
};

/// A facility that the engine has one of: the physics world, the renderer, a backend.
/// Systems end after every scene object and loaded asset, the last made first.
class System : public Instance {
protected:
    /// Has the step run in that phase of every frame.
    void RunIn(Phase phase, std::function<void()> step);
};

namespace detail {

std::size_t NextSystemKey();
void* FindSystem(std::size_t key);
void AddSystem(std::size_t key, void* address, std::unique_ptr<System> system);

template <class S>
std::size_t SystemKey() {
    static const std::size_t key = NextSystemKey();
    return key;
}

}  // namespace detail

/// The system that was provided or made as an `S`, or null.
template <class S>
S* FindSystem() {
    return static_cast<S*>(detail::FindSystem(detail::SystemKey<S>()));
}

/// Makes a system of class `Actual`, to be found as an `S`: `Provide<IAdNetwork, BuiltInAds>()`.
template <class S, class Actual = S, class... Args>
Actual& Provide(Args&&... args) {
    auto system = std::make_unique<Actual>(std::forward<Args>(args)...);
    Actual& made = *system;
    detail::AddSystem(detail::SystemKey<S>(), static_cast<S*>(&made), std::move(system));
    return made;
}

/// The engine's `S`, made on first use.
template <class S>
S& Use() {
    S* found = FindSystem<S>();
    return found ? *found : Provide<S>();
}

}  // namespace engine
