/*
 * Stores each object's local pose and derives its world pose on demand: a change marks the object
 * and all below it as stale, and the next read recomputes from the parent's pose. World setters
 * convert into the parent's space and end in the local setters. Changes to the tree are handed to
 * the `Scene`, followed by a refresh of activity. New components are attached with their
 * companions first, and only then settled one by one.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Where the divisor is nothing, there is no answer but `fallback`.
Vec3 Divide(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    // Each axis is decided alone: (6, 4, 5) by (2, 0, 5) with a fallback of (1, 1, 1) gives (3, 1,
    // 1).
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = dividend[axis] / divisor[axis];
    }
    return fallback;
}

// Null passes, since it stands for having no parent.
void RefuseDormant(const SceneObject* object) {
    if (object && object->IsDormant()) throw std::logic_error(object->Path() + " belongs to a template");
}

}  // namespace

// Defined here because the header only forward-declares `Component`, and destroying the
// `unique_ptr`s needs the whole type.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    RefuseDormant(parent.Get());
    Scene& scene = Use<Scene>();
    SceneObject& made = scene.Add(parent.Get());
    made.name = std::move(name);
    scene.RefreshActivity(made);
    return made;
}

void SceneObject::Destroy() {
    RefuseDormant(this);
    Use<Scene>().QueueDestruction(*this);
}

// Climbs to the root and sets the flag there only; the objects between stay unmarked.
void SceneObject::KeepAcrossScenes() { parent ? parent->KeepAcrossScenes() : void(keptAcrossScenes = true); }

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetActive(bool value) {
    // A dormant object just stores the flag, and setting the value it already has does nothing.
    if (std::exchange(activeSelf, value) != value && !dormant) Use<Scene>().RefreshActivity(*this);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    SceneObject* const next = newParent.Get();
    if (next == parent) return;
    RefuseDormant(this);
    RefuseDormant(next);
    // Such a move would close a loop, in which upward recursions like `Path` and `World` never
    // end.
    if (next && next->IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved below itself");

    // A copy, taken before the move: `World` returns a reference to the cache, which the new
    // parent's pose will overwrite.
    const WorldPose before = World();
    Scene& scene = Use<Scene>();
    scene.Move(*this, next);
    // Needed even if no local value changes, as the setters below skip equal values while the
    // parent differs.
    InvalidateWorld();
    if (keep == Keep::WorldPose) {
        // A world scale of 6 under a parent of scale 2 becomes a local 3. Where the parent's scale
        // is 0, the old local scale stays.
        localScale = next ? Divide(before.scale, next->WorldScale(), localScale) : before.scale;
        SetRotation(before.rotation);
        SetPosition(Vec3(before.matrix[3]));
    }
    TellParentChanged(keep);
    scene.RefreshActivity(*this);
}

void SceneObject::TellParentChanged(Keep kept) {
    // Goes by index and reads the size anew each time, because a hook may add components and so
    // move the vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        Guarded(&component, [&] { component.OnParentChanged(kept); });
    }
    // Those below it keep their own poses, but stand under others now.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->active) children[i]->TellParentChanged(Keep::LocalPose);
    }
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // The minimum covers the last step, which has no slash after it: for "Arm" it gives 3 rather
    // than 4, where `substr` would throw.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step.empty() || step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    for (SceneObject* child : children) {
        if (child->name != step) continue;
        // Siblings may share a name, so a dead end moves on to the next: "Arm/Hand" is found even
        // if only the second "Arm" has a "Hand".
        if (Ref<SceneObject> found = child->Find(rest)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void SceneObject::SetRotation(Quat value) {
    // The conjugate undoes the parent's rotation only while quaternions have unit length;
    // normalising keeps rounding from eroding that.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

// Undoes the poses from the root down, each in the order position, rotation, scale. For an
// unturned root at (10, 0, 0) with scale 2, the point (14, 0, 0) becomes (2, 0, 0).
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3{0});
}

void SceneObject::UpdateWorld() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
    if (parent) {
        // Refreshes stale ancestors first, so a fresh object never stands below a stale one.
        // `InvalidateWorld` relies on this when it stops early.
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * localRotation, above.scale * localScale};
    }
    worldIsStale = false;
}

void SceneObject::InvalidateWorld() {
    // Below a stale object everything is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (SceneObject* child : children) child->InvalidateWorld();
    if (!hasPoseWatcher) return;
    for (const auto& component : components) {
        if (component->type->watchesPose) component->OnPoseChanged();
    }
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
    RefuseDormant(this);
    const std::size_t first = components.size();
    Component& added = Attach(type);
    AttachCompanionsOf(added);
    // Settling waits until all companions are in place. The count is fixed beforehand, as
    // components that a hook adds are settled by their own call.
    for (std::size_t i = first, count = components.size(); i < count; ++i) Use<Scene>().Settle(*components[i]);
    return added;
}

Component& SceneObject::Attach(const ClassInfo& type) {
    Component& added = *components.emplace_back(static_cast<Component*>(type.create().release()));
    added.object = this;
    added.type = &type;
    hasPoseWatcher = hasPoseWatcher || type.watchesPose;
    return added;
}

// Puts each missing companion right before its needer, then does the same for the companion. If A
// needs B and B needs C, the list grows from A to B, A and then C, B, A. Each is attached before
// its own needs are examined, so classes that require each other do not recurse forever.
void SceneObject::AttachCompanionsOf(const Component& needy) {
    for (const FieldList::Companion companion : needy.type->fields().Companions()) {
        const ClassInfo& type = companion();
        if (std::ranges::any_of(components, [&](const auto& present) { return type.isClassOf(*present); })) continue;
        const Component& added = Attach(type);
        // It goes before the one that needs it, and so is created first.
        const auto place = std::ranges::find(components, &needy, [](const auto& present) { return present.get(); });
        std::rotate(place, components.end() - 1, components.end());
        AttachCompanionsOf(added);
    }
}

}  // namespace engine
