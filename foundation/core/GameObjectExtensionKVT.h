#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace NQExtension::GameObjectExtensionKVT {

/// The object's `T`, which is added only if there is none.
template <class T>
engine::Ref<T> AddUniqueComponent(engine::Ref<engine::SceneObject> obj) {
    const engine::Ref<T> existing = obj->GetComponent<T>();
    return existing ? existing : obj->AddComponent<T>();
}

/// Switches the object of each component.
template <class Range>
void SetActive(const Range& list, bool isActive) {
    for (const auto& component : list) component->Object().SetActive(isActive);
}

/// Activates the object of each component in turn, and waits that much game time after each.
template <class T>
engine::Routine IEActive(std::vector<engine::Ref<T>> list, float time) {
    for (const engine::Ref<T>& component : list) {
        component->Object().SetActive(true);
        co_await engine::Seconds(time);
    }
}

}  // namespace NQExtension::GameObjectExtensionKVT
