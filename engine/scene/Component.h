#pragma once

#include <string>
#include <vector>

#include "engine/content/Class.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;

/// A behaviour on a scene object. A subclass overrides the hooks it needs and lists its content in
/// `static void Describe(Fields<Subclass>&)`. Its constructor only sets defaults: templates construct it too.
/// Hooks may create, re-parent, deactivate and destroy objects at will.
class Component : public Instance {
public:
    /// A class redeclares this to update earlier (lower) or later than others.
    static constexpr int UpdateOrder = 0;

    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }
    const ClassInfo& Class() const { return *type; }
    std::string Whereabouts() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the routine up to its first wait, unless the object is inactive. It ends when the object is
    /// deactivated or destroyed; disabling the component does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEra; }

    /// On the dormant original, when its whole file has been read. May throw `ContentError`.
    virtual void OnLoaded() {}
    /// Once, as soon as the object is first active, with references, parent and pose already set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after every `OnCreate` of the same load.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// Each frame after routines, tweens, agents and animators have moved things.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}

    /// The window was minimised or a full-screen ad came up; or that is over.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDrawGizmos() {}

    /// The object has another parent, or another place among its siblings; or, while it is active, one above it has.
    /// Also before `OnCreate`.
    virtual void OnParentChanged(Keep /*kept*/) {}
    /// The world pose is no longer what was last read; not told again until it has been read. Take a note, no more.
    virtual void OnPoseChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class UpdateList;
    friend struct RoutineTask;

    SceneObject* object = nullptr;
    const ClassInfo* type = nullptr;
    int routineEra = 0;  ///< Routines started in an earlier era have ended.
    int updateSlot = -1;
    int lateUpdateSlot = -1;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

}  // namespace engine
