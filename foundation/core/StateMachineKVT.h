#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"

namespace NQExtension {

template <class T>
class StateMachineKVT;

/// One state of a `T`. It is made once and keeps its fields between visits. It can own callbacks and routines.
template <class T>
class BaseStateKVT : public engine::Instance {
public:
    void Init(StateMachineKVT<T>& machine) { stateMachine = &machine; }
    engine::Ref<T> Owner() const { return stateMachine->Owner(); }

    virtual void OnCreated() {}
    virtual void Enter() {}
    /// The decision step, which runs less often than `FrameUpdate`.
    virtual void HandleLogic() {}
    virtual void FrameUpdate() {}
    /// For an owner to call; the machine has no physics step.
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}

protected:
    StateMachineKVT<T>* stateMachine = nullptr;
};

/// Runs one state of its owner at a time. A change takes effect at once, also from inside a state.
template <class T>
class StateMachineKVT {
public:
    using State = BaseStateKVT<T>;

    /// `handleLogicInterval` frames are skipped between two decision steps.
    StateMachineKVT(T* owner, int handleLogicInterval) : owner(owner), handleLogicInterval(handleLogicInterval) {}

    engine::Ref<T> Owner() const { return owner; }
    /// Until the first change, these are states that do nothing.
    State& CurrentState() const { return *currentState; }
    State& PrevState() const { return *prevState; }
    /// The full type name of the state last entered through `ChangeState`.
    std::string_view CurrentStateName() const { return currentStateName; }

    /// The one `S` of this machine, made on first use.
    template <class S>
    S& GetState() {
        std::unique_ptr<State>& state = states[engine::FullTypeName<S>()];
        if (!state) {
            state = std::make_unique<S>();
            state->Init(*this);
            state->OnCreated();
        }
        return static_cast<S&>(*state);
    }

    /// Changing to the current state leaves it and enters it again.
    template <class S>
    void ChangeState() {
        currentStateName = engine::FullTypeName<S>();
        currentState->Exit();
        State& next = GetState<S>();
        prevState = currentState;
        currentState = &next;
        next.Enter();
    }

    void BackToPrevState() {
        currentState->Exit();
        prevState->Enter();
        currentState = prevState;
    }

    /// The owner calls this once a frame.
    void FrameUpdate() {
        currentState->FrameUpdate();
        if (frameCount < handleLogicInterval) {
            ++frameCount;
        } else {
            frameCount = 0;
            currentState->HandleLogic();
        }
    }

private:
    T* owner;
    int handleLogicInterval;
    int frameCount = 0;
    std::map<std::string_view, std::unique_ptr<State>> states;
    State placeholder;
    State* currentState = &placeholder;
    State* prevState = &placeholder;
    std::string_view currentStateName;
};

}  // namespace NQExtension
