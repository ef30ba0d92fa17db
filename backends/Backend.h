#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/System.h"

namespace backends {

/// A service that answers later, as one across a network would.
class Backend : public engine::System {
protected:
    Backend() {
        RunIn(engine::Phase::Backends, [this] {
            for (const auto& action : std::exchange(pending, {})) engine::Guarded(this, action);
        });
    }

    /// Runs the action in the next `Phase::Backends` that begins.
    void Later(std::function<void()> action) { pending.push_back(std::move(action)); }

private:
    std::vector<std::function<void()>> pending;
};

}  // namespace backends
