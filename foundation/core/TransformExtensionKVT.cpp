/*
 * Adds helpers for scene objects: setting a single axis, turning towards a target, filtering lists
 * by distance and searching the tree below an object. The searches pair one of two tree walkers
 * with a small predicate on the name or tag. A search for one object goes level by level and stops
 * at the first match, while a search for many goes through the whole tree. Neither reports the
 * starting object itself. The list filters share one function that works on a copy, so the
 * caller's list stays as it was.
 */
#include "foundation/core/TransformExtensionKVT.h"

#include <algorithm>
#include <iterator>

#include "engine/navigation/NavMesh.h"
#include "foundation/core/QueueExtensionKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"

namespace NQExtension::TransformExtensionKVT {

using namespace engine;

namespace {

constexpr int X = 0, Y = 1, Z = 2;

// The vector comes in by value, so the change stays in the copy that is returned.
Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

template <class Predicate>
Transforms Filtered(Transforms list, Predicate keep) {
    // The predicate says what to keep and erase_if wants what to drop, hence the negation. The
    // remaining entries keep their order.
    std::erase_if(list, std::not_fn(keep));
    return list;
}

template <class Predicate>
Transform FindBreadthFirst(Transform root, Predicate matches) {
    // The queue starts with the children, not the root, so the root cannot match. Each object that
    // fails the test adds its own children at the back, behind the rest of its level. With A and B
    // below the root and C below A, the order is A, B, C.
    for (std::queue<Transform> open = ChildsQueue(root); !open.empty(); open.pop()) {
        if (matches(*open.front())) return open.front();
        std::queue<Transform> children = ChildsQueue(open.front());
        QueueExtensionKVT::AddRange(open, children);
    }
    // An empty reference tells the caller that nothing matched.
    return {};
}

template <class Predicate>
Transforms FindDepthFirst(Transform root, Predicate matches) {
    Transforms found;
    root->Visit(Search::IncludeInactive, [&](SceneObject& object) {
        // The visit can reach the root as well, so it is left out here to agree with the
        // breadth-first search.
        if (root != &object && matches(object)) found.emplace_back(object);
    });
    return found;
}

// The predicate holds only a view of the name, so the text must live as long as the predicate is
// in use. The searches here finish before they return, which keeps that true.
auto IsNamed(std::string_view name) {
    return [name](const SceneObject& object) { return object.Name() == name; };
}

auto NameHolds(std::string_view text) {
    // The match is case-sensitive and may lie anywhere in the name. An empty text is found in
    // every name.
    return [text](const SceneObject& object) { return object.Name().find(text) != std::string::npos; };
}

auto IsTagged(std::string_view tag) {
    return [tag](const SceneObject& object) { return object.Tag() == tag; };
}

}  // namespace

// Each of these setters reads the whole vector, replaces one component and writes all three back.
// The other two keep the values read at that moment.
void SetPositionX(Transform t, float value) { t->SetPosition(With(t->Position(), X, value)); }
void SetPositionY(Transform t, float value) { t->SetPosition(With(t->Position(), Y, value)); }
void SetPositionZ(Transform t, float value) { t->SetPosition(With(t->Position(), Z, value)); }
void SetLocalPositionX(Transform t, float value) { t->SetLocalPosition(With(t->LocalPosition(), X, value)); }
void SetLocalPositionY(Transform t, float value) { t->SetLocalPosition(With(t->LocalPosition(), Y, value)); }
void SetLocalPositionZ(Transform t, float value) { t->SetLocalPosition(With(t->LocalPosition(), Z, value)); }
void SetLocalScaleX(Transform t, float value) { t->SetLocalScale(With(t->LocalScale(), X, value)); }
void SetLocalScaleY(Transform t, float value) { t->SetLocalScale(With(t->LocalScale(), Y, value)); }
void SetLocalScaleZ(Transform t, float value) { t->SetLocalScale(With(t->LocalScale(), Z, value)); }
void SetEulerAngleX(Transform t, float value) { t->SetEulerAngles(With(t->EulerAngles(), X, value)); }
void SetEulerAngleY(Transform t, float value) { t->SetEulerAngles(With(t->EulerAngles(), Y, value)); }
void SetEulerAngleZ(Transform t, float value) { t->SetEulerAngles(With(t->EulerAngles(), Z, value)); }
void SetLocalEulerAngleX(Transform t, float value) { t->SetLocalEulerAngles(With(t->LocalEulerAngles(), X, value)); }
void SetLocalEulerAngleY(Transform t, float value) { t->SetLocalEulerAngles(With(t->LocalEulerAngles(), Y, value)); }
void SetLocalEulerAngleZ(Transform t, float value) { t->SetLocalEulerAngles(With(t->LocalEulerAngles(), Z, value)); }

void Copy(Transform transform, Transform source) {
    transform->SetPosition(source->Position());
    transform->SetRotation(source->Rotation());
    transform->SetLocalScale(Vec3(1));
}

void ResetLocalSize(Transform transform) {
    transform->SetLocalPosition({});
    transform->SetLocalRotation({});
    transform->SetLocalScale(Vec3(1));
}

// Computes the rotation without applying it; CharacterLook applies it. Only the horizontal offset
// counts, so the two positions must differ in X or Z to give a direction.
Quat GetCharacterLookRotation(Transform transform, Vec3 target) {
    return LookRotation(Flat(target - transform->Position()));
}

Quat GetCharacterLookRotation(Transform transform, Transform target) {
    return GetCharacterLookRotation(transform, target->Position());
}

void CharacterLook(Transform transform, Transform target) {
    transform->SetRotation(GetCharacterLookRotation(transform, target));
}

bool IsInRange(Transform transform, Vec3 point, float range) {
    return Vector3ExtensionKVT::IsInRange(transform->Position(), point, range);
}

Transforms OutRange(const Transforms& list, Vec3 point, float distance) {
    // The exact opposite of IsInRange, which includes its bound: with a distance of 5, an object
    // at 5 is dropped and one at 5.1 is kept. The entries are read directly, so they must still
    // exist; ToTransforms can sort out the others first.
    return Filtered(list, [=](Transform one) { return !IsInRange(one, point, distance); });
}

Transforms InRange(const Transforms& list, Vec3 point, float min, float max) {
    return Filtered(list, [=](Transform one) {
        const float distance = glm::distance(one->Position(), point);
        // With a min of 0, an object exactly at the point is left out, because its distance is not
        // greater than 0. A negative min lets it in.
        return min < distance && distance < max;
    });
}

std::vector<Vec3> ToVectors(const Transforms& list) {
    std::vector<Vec3> positions;
    // Entries that are gone are skipped, so the result can be shorter than the list and its
    // indexes need not line up with it.
    for (const Transform& one : ToTransforms(list)) positions.push_back(one->Position());
    return positions;
}

Transforms ToTransforms(const Transforms& objects) {
    return Filtered(objects, [](Transform one) { return static_cast<bool>(one); });
}

Transforms ChildrenList(Transform transform) {
    const auto children = transform->Children();
    // The result is a list of its own, so a caller can reparent the children while going through
    // it.
    return {children.begin(), children.end()};
}

Transforms ActiveChilds(Transform transform) {
    // Looks at the child's own flag alone, so a child can be listed although a parent is inactive.
    return Filtered(ChildrenList(transform), [](Transform child) { return child->IsActiveSelf(); });
}

std::queue<Transform> ChildsQueue(Transform transform) {
    std::queue<Transform> children;
    for (SceneObject* child : transform->Children()) children.emplace(child);
    return children;
}

// If several objects share the name, the one nearest to the root in levels wins, not the first one
// down a branch.
Transform FindObjectByName(Transform transform, std::string_view name) {
    return FindBreadthFirst(transform, IsNamed(name));
}

Transform FindObjectByNameContain(Transform transform, std::string_view text) {
    return FindBreadthFirst(transform, NameHolds(text));
}

Transform FindObjectWithTag(Transform transform, std::string_view tag) {
    return FindBreadthFirst(transform, IsTagged(tag));
}

Transforms FindObjectsByName(Transform transform, std::string_view name) {
    return FindDepthFirst(transform, IsNamed(name));
}

Transforms FindObjectsByNameContain(Transform transform, std::string_view text) {
    return FindDepthFirst(transform, NameHolds(text));
}

Transforms FindObjectsByNameContain(Transform transform, const std::vector<std::string>& texts,
                                    const std::vector<std::string>& excluded) {
    return FindDepthFirst(transform, [&](const SceneObject& object) {
        const auto isInName = [&object](const std::string& text) { return NameHolds(text)(object); };
        // Without any texts nothing matches, while an empty excluded list rejects nothing. With
        // texts "Door" and excluded "Old", "Door_Left" is found and "Door_Old" is not.
        return std::ranges::any_of(texts, isInName) && std::ranges::none_of(excluded, isInName);
    });
}

Transforms FindObjectsWithTag(Transform transform, std::string_view tag) {
    return FindDepthFirst(transform, IsTagged(tag));
}

// Gives the same result as FindObjectsWithTag, under a second name.
Transforms FindTransformsWithTag(Transform transform, std::string_view tag) {
    return FindObjectsWithTag(transform, tag);
}

float TotalNavmeshPathMagnitude(Transform transform, Vec3 destination) {
    // Adds up the straight pieces between the path's corners, so a detour around an obstacle
    // counts in full.
    return Vector3ExtensionKVT::TotalDistance(NavMesh::CalculatePath(transform->Position(), destination).corners);
}

}  // namespace NQExtension::TransformExtensionKVT
