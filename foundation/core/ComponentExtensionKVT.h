/*
 * Searches and edits lists of component references by instance ID. `HasID` builds the test that
 * the lookups, additions and removals share; it skips empty entries, so lists may contain them
 * there. The distance queries and `ToTransforms` dereference each entry and need lists without
 * empty ones. An item passed in must refer to a component, since its ID is read before the search
 * starts.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/IEnumerableExtensionKVT.h"

/// Lists of components, kept by identity.
namespace NQExtension::ComponentExtensionKVT {

inline bool SameID(const engine::Owner& comp, const engine::Owner& other) {
    return comp->InstanceId() == other->InstanceId();
}

/// A test for being that very instance.
inline auto HasID(int instanceID) {
    return [instanceID](const engine::RefBase& one) { return one && one.GetInstance()->InstanceId() == instanceID; };
}

template <class Range>
bool ContainComponent(Range&& list, const engine::Owner& findItem) {
    return std::ranges::any_of(list, HasID(findItem->InstanceId()));
}

// `type_identity_t` keeps `item` out of the deduction: `T` comes from the list alone, and the
// argument may be anything that converts to its reference type.
template <class T>
void AddUniqueComponent(std::vector<engine::Ref<T>>& list, const std::type_identity_t<engine::Ref<T>>& item) {
    if (!ContainComponent(list, item)) list.push_back(item);
}

// Gives the first match, or an empty reference if there is none.
template <class T>
engine::Ref<T> FindComponent(const std::vector<engine::Ref<T>>& list, const engine::Owner& item) {
    const auto found = std::ranges::find_if(list, HasID(item->InstanceId()));
    return found == list.end() ? engine::Ref<T>{} : *found;
}

/// Takes out the first occurrence. Throws `std::out_of_range` if there is none.
template <class T>
engine::Ref<T> PopComponent(std::vector<engine::Ref<T>>& list, const engine::Owner& item) {
    const auto found = std::ranges::find_if(list, HasID(item->InstanceId()));
    if (found == list.end()) throw std::out_of_range("The component is not in the list");
    // Copied before the erase, which invalidates `found`.
    const engine::Ref<T> popped = *found;
    list.erase(found);
    return popped;
}

/// Removes every occurrence.
template <class T>
void RemoveComponent(std::vector<engine::Ref<T>>& list, int instanceID) {
    std::erase_if(list, HasID(instanceID));
}

template <class T>
void RemoveComponent(std::vector<engine::Ref<T>>& list, const engine::Owner& item) {
    RemoveComponent(list, item->InstanceId());
}

/// A later element wins only if `predicate(its squared distance, the best one)` holds.
template <class T, class Predicate>
engine::Ref<T> GetBestByDistance(const std::vector<engine::Ref<T>>& list, engine::Vec3 position, Predicate predicate) {
    const auto distance = [position](const engine::Ref<T>& one) {
        // Squared lengths order the same way as lengths and spare the square root.
        return engine::SqrLength(one->Position() - position);
    };
    return IEnumerableExtensionKVT::ExtremumBy(list, distance, predicate);
}

template <class T>
engine::Ref<T> GetNearest(const std::vector<engine::Ref<T>>& list, engine::Vec3 position) {
    // The comparison is strict, so the earliest of equally near components wins. An empty list
    // gives an empty reference.
    return GetBestByDistance(list, position, std::less{});
}

template <class T>
engine::Ref<T> GetFurthest(const std::vector<engine::Ref<T>>& list, engine::Vec3 position) {
    return GetBestByDistance(list, position, std::greater{});
}

template <class T>
std::vector<engine::Ref<engine::SceneObject>> ToTransforms(const std::vector<engine::Ref<T>>& list) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    // Keeps the order and the duplicates: two components on one object yield that object twice.
    for (const engine::Ref<T>& component : list) objects.emplace_back(component->Object());
    return objects;
}

}  // namespace NQExtension::ComponentExtensionKVT
