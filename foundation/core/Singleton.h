#pragma once

#include "engine/scene/Component.h"

namespace NQExtension {

/// A manager that a scene holds. `T` is the deriving class; of several, the one created last counts.
template <class T>
class Singleton : public engine::Component {
public:
    /// None before the manager is created and after it is destroyed.
    static engine::Ref<T> Ins() { return instance; }

    void OnCreate() override {
        instance = static_cast<T*>(this);
        SetUp();
    }

protected:
    virtual void SetUp() {}

private:
    static inline engine::Ref<T> instance;
};

/// A manager that makes itself on first use and outlives scene loads.
template <class T>
class AutoInstantiateSingletonNQKVT : public engine::Component {
public:
    static engine::Ref<T> Ins() {
        if (!instance) {
            const auto object = engine::SceneObject::Create(fmt::format("[NQ Extension] {0}", engine::TypeName<T>()));
            instance = object->template AddComponent<T>();
            object->KeepAcrossScenes();
        }
        return instance;
    }

    void OnCreate() override { SetUp(); }

protected:
    /// Runs before the instance is stored, so it must not read its own `Ins`.
    virtual void SetUp() {}

private:
    static inline engine::Ref<T> instance;
};

/// Lets the whole tree that it is in outlive scene loads.
class DontDestroyTagKVT : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace NQExtension
