/*
 * Compares the objects that a capsule overlaps in this frame with those of the last one, and turns
 * the difference into enter, stay and exit calls. Instance ids carry the comparison from frame to
 * frame. The staying lists hold the last frame's result while the next lists are filled, and each
 * pair is swapped once its old half is no longer needed.
 */
#include "controller/CharacterControllerTriggerKVT.h"

#include <algorithm>

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace SimpleCharacter {
namespace {

const Register<CharacterControllerTriggerKVT> classes;

/// By index, since a handler may add a component. One that throws does not cost the others their call.
template <class Handler, class Action>
void ForEachHandler(const SceneObject& object, const Action& action) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component)) Guarded(component, [&] { action(*handler); });
    }
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void CharacterControllerTriggerKVT::Describe(Fields<CharacterControllerTriggerKVT>& fields) {
    fields.Require<CapsuleMover>().Add("layer", &CharacterControllerTriggerKVT::layer);
}

void CharacterControllerTriggerKVT::OnCreate() { character = GetComponent<CapsuleMover>(); }

void CharacterControllerTriggerKVT::OnLateUpdate() {
    const Vec3 bottom = Position() + character->Center();
    const Shape capsule = Shape::Capsule(bottom, bottom + axis::Up * character->Height(), character->Radius());
    Physics::Overlap(capsule, layer, stayingColliders);

    nextIds.clear();
    nextExits.clear();
    for (const Ref<Collider>& collider : stayingColliders) {
        // Asked at each collider's turn, so one that an earlier handler has disabled is passed
        // over.
        if (collider->IsEnabled()) Touch(collider->Object());
    }
    // Swapped before the exits, so that the loop below tests them against this frame's touches.
    std::swap(stayingIds, nextIds);

    for (const CharacterTriggerData& exit : stayingExits) {
        // An exit whose object has been destroyed is dropped without a call.
        if (!exit.AttachMain || Contains(stayingIds, exit.ID)) continue;
        Guarded(exit.Trigger.GetInstance(), [&] { exit.Trigger->OnCharacterExit(*character); });
    }
    std::swap(stayingExits, nextExits);
}

void CharacterControllerTriggerKVT::Touch(SceneObject& object) {
    const int id = object.InstanceId();
    // Noted even while the mover is disabled: if it is enabled during the same touch, stays begin
    // without an enter.
    nextIds.push_back(id);
    if (character->IsEnabled()) {
        ForEachHandler<ICharacterStayTriggerKVT>(object, [this](auto& stay) { stay.OnCharacterStay(*character); });
        if (!Contains(stayingIds, id)) {
            ForEachHandler<ICharacterEnterTriggerKVT>(object,
                                                      [this](auto& enter) { enter.OnCharacterEnter(*character); });
        }
    }
    ForEachHandler<ICharacterExitTriggerKVT>(object, [&](auto& exit) { nextExits.push_back({exit, id, object}); });
}

}  // namespace SimpleCharacter
