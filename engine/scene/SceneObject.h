#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Class.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {

class Component;

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search below an object also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named transform in the scene's tree, which carries components. The scene owns it; everyone else holds a `Ref`.
/// The objects of a template are dormant: they can be read and cloned, and are never active.
class SceneObject final : public Instance {
public:
    /// An empty, active object at the origin of its parent.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    /// Destroys the object, its components and whatever are then its children, at the end of the frame.
    void Destroy();
    /// Lets the whole tree that this object is in outlive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    engine::Layer Layer() const { return layer; }
    void SetLayer(engine::Layer value) { layer = value; }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }

    /// Its own flag, whatever its parents say.
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its parents are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsDormant() const { return dormant; }

    Ref<SceneObject> Parent() const { return parent; }
    /// Makes this the last child; with none, a root. Throws if the new parent lies below this object.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// Good until the children change: copy it before a loop that may run hooks.
    std::span<SceneObject* const> Children() const { return children; }
    /// The object at a path of names below this one, active or not; ".." is the parent.
    Ref<SceneObject> Find(std::string_view path);
    /// Also true of the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales; exact unless a turned object hangs below an unevenly scaled one.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// Along an axis that is scaled to nothing, the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Adds the companions that the class requires first. On an active object, `OnCreate` has run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ClassInfo& type);

    /// In the order they were added. Good until they change.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// Looks at this object, then depth first at those below it.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (Ref<T> found = GetComponent<T>()) return found;
        for (const SceneObject* child : children) {
            if (!child->IsSeenBy(search)) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&found](const SceneObject& object) { object.AppendComponents(found); });
        return found;
    }

    /// Looks at this object, then upward.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (Ref<T> found = GetComponent<T>()) return found;
        return parent ? parent->GetComponentInParent<T>() : Ref<T>{};
    }

    /// Shows `visitor` this object, then depth first those below it. The visitor must leave the tree's shape alone.
    template <class Visitor>
    void Visit(Search search, const Visitor& visitor) const {
        visitor(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : children) {
            if (child->IsSeenBy(search)) child->Visit(search, visitor);
        }
    }

private:
    friend class Scene;
    friend class DormantTree;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    SceneObject() = default;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    bool IsSeenBy(Search search) const { return activeSelf || search == Search::IncludeInactive; }

    const WorldPose& World() const {
        if (worldIsStale) UpdateWorld();
        return world;
    }

    void UpdateWorld() const;
    void InvalidateWorld();
    Component& Attach(const ClassInfo& type);
    void AttachCompanionsOf(const Component& needy);
    void TellParentChanged(Keep kept);

    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool worldIsStale = true;
    bool hasPoseWatcher = false;
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;
    bool dying = false;
    bool keptAcrossScenes = false;
    engine::Layer layer;
    std::size_t sceneIndex = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    mutable WorldPose world;
    std::string name;
    std::string tag;
};

}  // namespace engine
