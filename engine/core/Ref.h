#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Names.h"

namespace engine {

/// Whatever a `Ref` can point at and a callback can belong to: scene objects, components, assets, systems.
class Instance {
public:
    Instance();
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    /// Positive, and never given to another instance of this process.
    int InstanceId() const { return instanceId; }
    /// How an error message names this instance.
    virtual std::string Whereabouts() const;

private:
    friend class RefBase;
    friend class CloneMap;

    int instanceId;
    std::uint32_t slot;
};

namespace detail {

struct InstanceSlot {
    Instance* instance;
    Instance* clone;  ///< Set only while a tree is being cloned.
    std::uint32_t generation;
    std::uint32_t nextFree;
};

extern InstanceSlot* instanceSlots;

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

}  // namespace detail

/// The part of `Ref` that does not depend on the target's type.
class RefBase {
public:
    explicit operator bool() const { return address && detail::instanceSlots[slot].generation == generation; }
    /// The whole instance, also behind a reference to one of its interfaces; null if there is none.
    Instance* GetInstance() const { return *this ? detail::instanceSlots[slot].instance : nullptr; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.GetInstance() == b.GetInstance(); }

protected:
    friend class CloneMap;

    void Point(const void* target, const Instance* instance) {
        if (!instance) return;
        address = const_cast<void*>(target);
        slot = instance->slot;
        generation = detail::instanceSlots[slot].generation;
    }

    void* address = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A handle that reads as none once its target is destroyed. Using an empty one throws, which costs the running
/// hook, routine, tween or listener and an error in the log, but never the frame.
/// `T` may be an interface of the target, and need only be declared where the `Ref` is merely held.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target) {
        if constexpr (std::is_base_of_v<Instance, T>) {
            Point(target, target);
        } else {
            Point(target, dynamic_cast<const Instance*>(target));
        }
    }

    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Point(static_cast<T*>(other.Get()), other.GetInstance());
    }

    /// Null if there is no target. Do not keep the pointer beyond the frame.
    T* Get() const { return *this ? static_cast<T*>(address) : nullptr; }

    T& operator*() const {
        if (!*this) detail::ThrowEmptyRef(TypeName<T>());
        return *static_cast<T*>(address);
    }

    T* operator->() const { return &**this; }

    /// None unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetInstance());
    }

    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

template <class T>
Ref(T*) -> Ref<T>;

/// The instance with which a listener, a callback or a tween is dropped. Nearly always `this`.
using Owner = Ref<const Instance>;

}  // namespace engine
