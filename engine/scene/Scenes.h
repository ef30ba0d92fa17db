#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Where a clone goes. What is left out stays as the original has it, relative to the parent.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// Clones a template or a live object with all below it, named as the original with "(Clone)". The described
/// fields are copied, and references within the tree point into the clone. If it is active, it is created at once.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

/// Clones the component's object, and gives the clone of the component.
Ref<Component> InstantiateComponent(const Component& original, const Placement& placement);

template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return static_cast<T*>(InstantiateComponent(*original, placement).Get());
}

/// A scene on its way in; a routine can wait for it. One that is missing or broken logs an error and is never done.
class SceneLoad {
public:
    explicit SceneLoad(std::shared_ptr<const bool> done) : done(std::move(done)) {}
    bool IsDone() const { return *done; }

private:
    std::shared_ptr<const bool> done;
};

namespace Scenes {

/// Over the next frames, puts `Scenes/<name>` in the place of every tree that is not kept across scenes.
SceneLoad Load(std::string_view name);
/// Raised when every object of a new scene has been created, before any of them starts.
Event<>& OnLoaded();

/// Good until an object is made, re-parented or destroyed.
std::span<SceneObject* const> Roots();
/// The object at a path of names from a root, active or not.
Ref<SceneObject> FindObject(std::string_view path);

/// Every `T` of the scene, depth first.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const SceneObject* root : Roots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        const auto found = root->GetComponentsInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    const auto all = FindAll<T>(search);
    return all.empty() ? Ref<T>{} : all.front();
}

/// Calls a hook on every active and enabled component, catching what it throws.
void Broadcast(const std::function<void(Component&)>& hook);

/// How many objects the scene holds, active or not.
std::size_t ObjectCount();

}  // namespace Scenes
}  // namespace engine
