/*
 * Gives the rest of the engine free functions over the one `Scene`, adding only path lookup from
 * the roots and a guarded broadcast.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Scene.h"

namespace engine {

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
    // The first argument is the tree to clone, the second the part of it whose counterpart is
    // returned; here they are the same.
    return static_cast<SceneObject&>(Use<Scene>().Instantiate(*original, *original, placement));
}

Ref<Component> InstantiateComponent(const Component& original, const Placement& placement) {
    return static_cast<Component&>(Use<Scene>().Instantiate(original.Object(), original, placement));
}

SceneLoad Scenes::Load(std::string_view name) { return Use<Scene>().LoadLater(name); }
Event<>& Scenes::OnLoaded() { return Use<Scene>().onLoaded; }
std::span<SceneObject* const> Scenes::Roots() { return Use<Scene>().roots; }
std::size_t Scenes::ObjectCount() { return Use<Scene>().ObjectCount(); }

Ref<SceneObject> Scenes::FindObject(std::string_view path) {
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (SceneObject* root : Roots()) {
        if (root->Name() != rootName) continue;
        // For "A/B" the root gets "/B", whose empty first step `SceneObject::Find` skips. Roots
        // with equal names are tried in turn.
        if (Ref<SceneObject> found = root->Find(path.substr(rootName.size()))) return found;
    }
    return {};
}

void Scenes::Broadcast(const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // Checked just before each call, since an earlier hook may have switched this one off.
        if (component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { hook(*component); });
    }
}

}  // namespace engine
