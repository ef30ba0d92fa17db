#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// A started routine together with the routines it is waiting in.
struct RoutineTask {
    RoutineTask(Component& host, Routine routine);

    /// Its host has neither been deactivated nor stopped it since it began.
    bool IsWanted() const;

    Ref<Component> host;
    int era;
    bool stopped = false;
    std::vector<Routine> stack;  ///< The innermost is last.
    Wait wait;
    double deadline = 0;
    std::int64_t waitingSinceFrame = 0;
};

/// Resumes routines in the order they were started.
class RoutineRunner final : public System {
public:
    RoutineRunner();

    RoutineHandle Start(Component& host, Routine routine);
    static bool IsAlive(const RoutineTask& task);

private:
    void RunPass(Phase phase);
    static bool IsDue(const RoutineTask& task, Phase phase);
    static void Resume(RoutineTask& task);
    static void Park(RoutineTask& task, Wait wait);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace engine
