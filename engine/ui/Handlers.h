#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// How pointer events find the components that take them.
namespace engine::Handlers {

template <class Handler>
Handler* AsEnabled(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// Whether the object has an enabled `Handler`.
template <class Handler>
bool On(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (AsEnabled<Handler>(*component)) return true;
    }
    return false;
}

/// The object itself or the first above it that has one.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    while (object && !On<Handler>(*object)) object = object->Parent();
    return object;
}

/// Calls `action` with each enabled `Handler` of the object, if there still is one, and logs what that throws.
template <class Handler, class Action>
void ForEach(Ref<SceneObject> object, const Action& action) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* handler = AsEnabled<Handler>(component)) Guarded(&component, [&] { action(*handler); });
    }
}

/// Does to the object what a finger does that lands on the middle of it and lifts without moving: for a key that
/// stands for a button.
void Tap(Ref<SceneObject> object);

}  // namespace engine::Handlers
