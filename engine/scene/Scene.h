#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/UpdateList.h"

namespace engine {

/// Owns every live object and calls the hooks of their components. Game code uses `Scenes` and `SceneObject`.
/// Objects are freed only at the end of a frame, so within one a plain pointer to them is safe.
class Scene final : public System {
public:
    Scene();

    /// An object that is not active until `RefreshActivity`.
    SceneObject& Add(SceneObject* parent);
    void Move(SceneObject& object, SceneObject* newParent);
    /// The clone of `wanted`, which is `original` or one of its components.
    Instance& Instantiate(const SceneObject& original, const Instance& wanted, const Placement& placement);

    /// Brings a tree in line with its active flags, and tells its components.
    void RefreshActivity(SceneObject& root);
    /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` the component is owed.
    void Settle(Component& component);

    void QueueDestruction(SceneObject& object) { doomed.emplace_back(object); }
    void DestroyEverything();

    bool LoadAtOnce(std::string_view name);
    SceneLoad LoadLater(std::string_view name);

    std::size_t ObjectCount() const { return objects.size(); }

    std::vector<SceneObject*> roots;
    Event<> onLoaded;

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<bool> done;
        std::int64_t askedInFrame;
        Ref<SceneObject> original;
    };

    SceneObject& CloneTree(const SceneObject& original, SceneObject* parent);
    void CopyFields();
    void ForgetClones();
    void SpreadActivity(SceneObject& object, bool parentIsActive);
    void SettleFrom(std::size_t first);
    void StartUpdating(Component& component);
    void RunStarts();
    void RunDestruction();
    void DestroyNow(SceneObject& root);
    void Free(SceneObject& object);
    void Unlink(SceneObject& object);
    void AdvanceLoad();
    void Replace(const SceneObject& original);

    std::vector<std::unique_ptr<SceneObject>> objects;
    UpdateList updates{UpdateList::Hook::Update};
    UpdateList lateUpdates{UpdateList::Hook::LateUpdate};
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<SceneObject>> doomed;
    std::deque<PendingLoad> loads;
    /// A stack of the components that wait for a hook. Hooks that change the scene push and pop above their callers.
    std::vector<Component*> waiting;
    std::vector<const SceneObject*> clonedObjects;
};

}  // namespace engine
