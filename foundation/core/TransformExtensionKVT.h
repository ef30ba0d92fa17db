#pragma once

#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/core/IEnumerableExtensionKVT.h"
#include "foundation/core/LazySequence.h"

namespace NQExtension::TransformExtensionKVT {

using Transform = engine::Ref<engine::SceneObject>;
using Transforms = std::vector<Transform>;

void SetPositionX(Transform transform, float value);
void SetPositionY(Transform transform, float value);
void SetPositionZ(Transform transform, float value);
void SetLocalPositionX(Transform transform, float value);
void SetLocalPositionY(Transform transform, float value);
void SetLocalPositionZ(Transform transform, float value);
void SetLocalScaleX(Transform transform, float value);
void SetLocalScaleY(Transform transform, float value);
void SetLocalScaleZ(Transform transform, float value);
void SetEulerAngleX(Transform transform, float value);
void SetEulerAngleY(Transform transform, float value);
void SetEulerAngleZ(Transform transform, float value);
void SetLocalEulerAngleX(Transform transform, float value);
void SetLocalEulerAngleY(Transform transform, float value);
void SetLocalEulerAngleZ(Transform transform, float value);

/// Takes the source's world position and rotation, and a local scale of one.
void Copy(Transform transform, Transform source);
/// To its parent's origin, unturned and unscaled.
void ResetLocalSize(Transform transform);

/// Upright and facing the target, whatever its height.
engine::Quat GetCharacterLookRotation(Transform transform, engine::Vec3 target);
engine::Quat GetCharacterLookRotation(Transform transform, Transform target);
void CharacterLook(Transform transform, Transform target);

/// The range is included.
bool IsInRange(Transform transform, engine::Vec3 point, float range);
/// These two leave out what lies exactly on a bound.
Transforms OutRange(const Transforms& list, engine::Vec3 point, float distance);
Transforms InRange(const Transforms& list, engine::Vec3 point, float min, float max);

/// These two leave out what no longer exists.
std::vector<engine::Vec3> ToVectors(const Transforms& list);
Transforms ToTransforms(const Transforms& objects);

template <class T>
LazySequence<Transform> ToTransforms(const std::vector<engine::Ref<T>>& components) {
    return LazyMap(components, [](const engine::Ref<T>& component) { return Transform(component->Object()); });
}

/// The earliest on ties; none of an empty range.
template <class Range>
auto Nearest(Range&& components, engine::Vec3 point) {
    return IEnumerableExtensionKVT::MinBy(components,
                                          [point](const auto& one) { return glm::distance(one->Position(), point); });
}

template <class Range>
auto Furthest(Range&& components, engine::Vec3 point) {
    return IEnumerableExtensionKVT::MaxBy(components,
                                          [point](const auto& one) { return glm::distance(one->Position(), point); });
}

Transforms ChildrenList(Transform transform);
/// Those whose own flag is set.
Transforms ActiveChilds(Transform transform);
std::queue<Transform> ChildsQueue(Transform transform);

/// The first match among all that is below it, breadth first.
Transform FindObjectByName(Transform transform, std::string_view name);
Transform FindObjectByNameContain(Transform transform, std::string_view text);
Transform FindObjectWithTag(Transform transform, std::string_view tag);

/// Every match below it, depth first.
Transforms FindObjectsByName(Transform transform, std::string_view name);
Transforms FindObjectsByNameContain(Transform transform, std::string_view text);
/// The name holds one of the texts, and none of the excluded.
Transforms FindObjectsByNameContain(Transform transform, const std::vector<std::string>& texts,
                                    const std::vector<std::string>& excluded = {});
Transforms FindObjectsWithTag(Transform transform, std::string_view tag);
Transforms FindTransformsWithTag(Transform transform, std::string_view tag);

/// The length of the way there over all areas; 0 if there is none.
float TotalNavmeshPathMagnitude(Transform transform, engine::Vec3 destination);

}  // namespace NQExtension::TransformExtensionKVT
