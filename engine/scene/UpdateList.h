#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The components that get one of the per-frame hooks: by `UpdateOrder`, and otherwise in the order they joined.
class UpdateList {
public:
    enum class Hook { Update, LateUpdate };

    explicit UpdateList(Hook hook);

    /// One that joins during a pass is first called in the next.
    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    void Tidy();

    void (Component::*hook)();
    int Component::* slot;            ///< Where a member notes its place in this list.
    std::vector<Component*> members;  ///< Null where one has left.
    bool isTidy = true;
};

}  // namespace engine
