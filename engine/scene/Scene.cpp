/*
 * Takes objects through their lives: adding or cloning, activation, start, updates and
 * destruction. A change of activity first marks a whole tree and gathers the affected components
 * in `waiting`; only then does `Settle` call their hooks, so that these see the tree in its new
 * state. Cloning likewise makes all the copies before it fills in their fields. Queued destruction
 * and delayed loads are dealt with in the destruction phase, while `LoadAtOnce` replaces the scene
 * within the call.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Ref<SceneObject> ReadScene(std::string_view name) {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(fmt::format("Scenes/{}", name));
    if (!original) Log::Error("There is no scene \"{}\"", name);
    return original;
}

// Casting to `void*` gives the address of the most derived object, which may differ from that of
// its `Component` part.
void* WholeObject(const Component& component) { return dynamic_cast<void*>(const_cast<Component*>(&component)); }

}  // namespace

Scene::Scene() {
    RunIn(Phase::Start, [this] { RunStarts(); });
    RunIn(Phase::Update, [this] {
        // Repeated before each kind of update, so that what was enabled since the last phase gets
        // `OnStart` before its first update.
        RunStarts();
        updates.Run();
    });
    RunIn(Phase::LateUpdate, [this] {
        RunStarts();
        lateUpdates.Run();
    });
    RunIn(Phase::Destruction, [this] {
        RunDestruction();
        AdvanceLoad();
    });
}

SceneObject& Scene::Add(SceneObject* parent) {
    SceneObject& added = *objects.emplace_back(new SceneObject);
    // Its place in `objects`, by which `Free` finds it without a search.
    added.sceneIndex = objects.size() - 1;
    added.parent = parent;
    (parent ? parent->children : roots).push_back(&added);
    return added;
}

void Scene::Move(SceneObject& object, SceneObject* newParent) {
    // After `OnDestroy` it is too late to escape: it would linger, in a pool for one, and never be active again.
    if (object.dying) QueueDestruction(object);

    const SceneObject* oldRoot = &object;
    while (oldRoot->parent) oldRoot = oldRoot->parent;
    // `Replace` looks at the flag of roots only, so an object that leaves a kept tree to become a
    // root must take the flag along.
    object.keptAcrossScenes = !newParent && oldRoot->keptAcrossScenes;
    // Must come before the new parent is set, since `Unlink` finds the list to erase from by the
    // old one.
    Unlink(object);
    object.parent = newParent;
    (newParent ? newParent->children : roots).push_back(&object);
}

void Scene::Unlink(SceneObject& object) { std::erase(object.parent ? object.parent->children : roots, &object); }

Instance& Scene::Instantiate(const SceneObject& original, const Instance& wanted, const Placement& placement) {
    SceneObject* const parent = placement.parent.Get();
    if (parent && parent->dormant) throw std::logic_error(parent->Path() + " belongs to a template");
    // The clone joins its parent last, since that may be a part of the original.
    SceneObject& clone = CloneTree(original, nullptr);
    CopyFields();
    // Looked up before `ForgetClones` empties the map.
    Instance& result = *CloneMap::CloneOf(wanted);
    ForgetClones();

    clone.name += "(Clone)";
    if (parent) {
        Move(clone, parent);
        clone.InvalidateWorld();
        clone.TellParentChanged(Keep::LocalPose);
    }
    // The pose is set under the new parent and before `RefreshActivity`, so `OnCreate` already
    // finds it in place.
    if (placement.position) clone.SetPosition(*placement.position);
    if (placement.rotation) clone.SetRotation(*placement.rotation);
    RefreshActivity(clone);
    return result;
}

SceneObject& Scene::CloneTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& clone = Add(parent);
    clone.name = original.name;
    clone.tag = original.tag;
    clone.layer = original.layer;
    clone.activeSelf = original.activeSelf;
    clone.localPosition = original.localPosition;
    clone.localRotation = original.localRotation;
    clone.localScale = original.localScale;
    CloneMap::Set(original, &clone);
    clonedObjects.push_back(&original);

    clone.components.reserve(original.components.size());
    for (const auto& component : original.components) {
        Component& copy = clone.Attach(*component->type);
        copy.enabled = component->enabled;
        CloneMap::Set(*component, &copy);
    }
    clone.children.reserve(original.children.size());
    for (const SceneObject* child : original.children) CloneTree(*child, &clone);
    return clone;
}

void Scene::CopyFields() {
    for (const SceneObject* original : clonedObjects) {
        for (const auto& component : original->components) {
            component->type->fields().Clone(WholeObject(*component),
                                            dynamic_cast<void*>(CloneMap::CloneOf(*component)));
        }
    }
}

void Scene::ForgetClones() {
    for (const SceneObject* original : clonedObjects) {
        CloneMap::Set(*original, nullptr);
        for (const auto& component : original->components) CloneMap::Set(*component, nullptr);
    }
    clonedObjects.clear();
}

void Scene::RefreshActivity(SceneObject& root) {
    // A hook may lead back here while an outer call is still going through `waiting`, so only the
    // entries from this height on are settled and removed.
    const std::size_t first = waiting.size();
    SpreadActivity(root, !root.parent || root.parent->active);
    SettleFrom(first);
}

void Scene::SpreadActivity(SceneObject& object, bool parentIsActive) {
    const bool active = parentIsActive && object.activeSelf && !object.dying;
    // With its activity unchanged, nothing changes for the children either, so the descent ends
    // here.
    if (std::exchange(object.active, active) == active) return;
    for (const auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        waiting.push_back(component.get());
    }
    for (SceneObject* child : object.children) SpreadActivity(*child, active);
}

void Scene::SettleFrom(std::size_t first) {
    // Reads the vector by index each time, because a hook may make it grow and move its elements.
    for (std::size_t i = first; i < waiting.size(); ++i) Settle(*waiting[i]);
    waiting.resize(first);
}

// Goes by the state of the moment, not by the one that caused the call, so a change that an
// earlier hook has undone calls nothing. Each flag is set before its hook runs, so a nested call
// does not repeat the hook.
void Scene::Settle(Component& component) {
    if (component.object->active && !std::exchange(component.created, true)) {
        Guarded(&component, [&] { component.OnCreate(); });
    }
    // Worked out after `OnCreate`, which may have deactivated the object or disabled the
    // component; `OnEnable` is then left out.
    const bool running = component.object->active && component.enabled;
    if (std::exchange(component.running, running) == running) return;
    if (running) {
        // A component enabled for the first time waits for `RunStarts`; one that has started
        // before returns to the update lists directly.
        component.started ? StartUpdating(component) : void(unstarted.emplace_back(component));
        Guarded(&component, [&] { component.OnEnable(); });
    } else {
        updates.Remove(component);
        lateUpdates.Remove(component);
        Guarded(&component, [&] { component.OnDisable(); });
    }
}

void Scene::StartUpdating(Component& component) {
    if (component.type->updates) updates.Add(component);
    if (component.type->lateUpdates) lateUpdates.Add(component);
}

void Scene::RunStarts() {
    // Components that an `OnStart` enables are appended behind this count, and stay queued for the
    // next call.
    const auto count = std::ssize(unstarted);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        Component* const component = unstarted[i].Get();
        // One that is not running keeps `started` false and is queued again when enabled. One that
        // was enabled twice before its start is in the list twice, and the second entry is
        // skipped.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        // Listed before the hook, so that an `OnStart` that disables its component takes it off
        // the lists again.
        StartUpdating(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    unstarted.erase(unstarted.begin(), unstarted.begin() + count);
}

void Scene::RunDestruction() {
    // Hooks of the dying may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (SceneObject* object = doomed[i].Get()) DestroyNow(*object);
    }
    doomed.clear();
}

void Scene::DestroyNow(SceneObject& root) {
    // `SpreadActivity` counts a dying object as inactive, so the tree gets `OnDisable` before any
    // `OnDestroy`.
    root.dying = true;
    RefreshActivity(root);
    // A hook may move objects into the tree or out of it, so it is searched until nobody is left to tell.
    const std::size_t first = waiting.size();
    do {
        waiting.resize(first);
        root.Visit(Search::IncludeInactive, [this](const SceneObject& object) {
            for (const auto& component : object.components) {
                if (component->created && !component->destroyed) waiting.push_back(component.get());
            }
        });
        for (std::size_t i = first; i < waiting.size(); ++i) {
            Component& component = *waiting[i];
            // A hook called earlier in this round may have moved the object out of the tree, which
            // spares it.
            if (!component.object->IsWithin(root)) continue;
            // Marks the whole object, so that `Move` queues it for destruction if a hook takes it
            // elsewhere from now on.
            component.destroyed = component.object->dying = true;
            Guarded(&component, [&] { component.OnDestroy(); });
        }
    } while (waiting.size() > first);
    Unlink(root);
    Free(root);
}

void Scene::Free(SceneObject& object) {
    // The children go first, since the list of them is lost with the object.
    for (SceneObject* child : object.children) Free(*child);
    // The last object fills the gap: of five, freeing index 1 gives the one at index 4 the index
    // 1, swaps the two and drops the end. If the object is itself the last, this changes nothing
    // before the drop.
    objects.back()->sceneIndex = object.sceneIndex;
    std::swap(objects[object.sceneIndex], objects.back());
    objects.pop_back();
}

void Scene::DestroyEverything() {
    // A last hook may call a manager back into being, so one round is not always enough.
    for (int round = 0; round < 8 && !roots.empty(); ++round) {
        // Copied, because each destruction takes its object out of `roots`.
        doomed.insert(doomed.end(), roots.begin(), roots.end());
        RunDestruction();
    }
}

bool Scene::LoadAtOnce(std::string_view name) {
    const Ref<SceneObject> original = ReadScene(name);
    if (original) Replace(*original);
    return static_cast<bool>(original);
}

SceneLoad Scene::LoadLater(std::string_view name) {
    loads.push_back({std::string(name), std::make_shared<bool>(false), Time::Frame(), {}});
    return SceneLoad(loads.back().done);
}

void Scene::AdvanceLoad() {
    // A load asked for in frame 10 is read in frame 11 and put in place in frame 12, if no other
    // is ahead of it.
    if (loads.empty() || loads.front().askedInFrame == Time::Frame()) return;
    // Reading the file and creating its objects each get a frame of their own.
    if (PendingLoad& load = loads.front(); !load.original) {
        load.original = ReadScene(load.name);
        if (!load.original) loads.pop_front();
        return;
    }
    const PendingLoad load = std::move(loads.front());
    loads.pop_front();
    Replace(*load.original);
    *load.done = true;
}

void Scene::Replace(const SceneObject& original) {
    for (SceneObject* root : roots) {
        if (!root->keptAcrossScenes) QueueDestruction(*root);
    }
    // The old objects are gone before the new ones are made, along with whatever else was queued.
    RunDestruction();

    const std::size_t firstNewRoot = roots.size();
    // The original's own object is not cloned; its children become roots, behind those that were
    // kept.
    for (const SceneObject* child : original.children) CloneTree(*child, nullptr);
    CopyFields();
    ForgetClones();

    const std::size_t first = waiting.size();
    // All new trees are marked active before the first hook runs, so an `OnCreate` finds the other
    // roots in their final state.
    for (std::size_t i = firstNewRoot; i < roots.size(); ++i) SpreadActivity(*roots[i], true);
    SettleFrom(first);
    // Comes after `OnCreate` and `OnEnable` of the new components but before their `OnStart`,
    // which waits for `RunStarts`.
    onLoaded.Raise();
}

}  // namespace engine
