/*
 * Spaces an object's children evenly along its local axes. The axis functions hand `SortChildren`
 * the setter of their coordinate; it takes the first position from `GetStartPosBySortMode` and
 * steps on by `distance`. `Sort` makes one pass for each axis switched on, so two axes together
 * give a slanting row.
 */
#include "foundation/tools/ObjectsSortKVT.h"

#include "foundation/core/TransformExtensionKVT.h"

namespace NQExtension {

using namespace engine;
using namespace TransformExtensionKVT;

const Register<ObjectsSortKVT> classes;

namespace SortExtension {
namespace {

void SortChildren(Transform target, SortAnchor mode, float distance, void (*place)(Transform, float)) {
    // Positions follow the order of the children, and a negative distance runs the row the other
    // way.
    float position = GetStartPosBySortMode(mode, static_cast<int>(target->Children().size()), distance);
    for (SceneObject* child : target->Children()) {
        place(child, position);
        position += distance;
    }
}

}  // namespace

float GetStartPosBySortMode(SortAnchor mode, int count, float distance) {
    if (mode == SortAnchor::First) return 0;
    // Four children 2 apart give -6: `Last` places them at -6, -4, -2 and 0, `Middle` at -3, -1, 1
    // and 3. The count is signed because `1 - count` would wrap around in an unsigned type.
    const float whole = static_cast<float>(1 - count) * distance;
    return mode == SortAnchor::Middle ? whole / 2 : whole;
}

void SortChildByX(Transform target, SortAnchor mode, float distance) {
    SortChildren(target, mode, distance, SetLocalPositionX);
}

void SortChildByY(Transform target, SortAnchor mode, float distance) {
    SortChildren(target, mode, distance, SetLocalPositionY);
}

void SortChildByZ(Transform target, SortAnchor mode, float distance) {
    SortChildren(target, mode, distance, SetLocalPositionZ);
}

}  // namespace SortExtension

void ObjectsSortKVT::Describe(Fields<ObjectsSortKVT>& fields) {
    fields.Add("autoSort", &ObjectsSortKVT::autoSort)
        .Add("sortMode", &ObjectsSortKVT::sortMode)
        .Add("sortByX", &ObjectsSortKVT::sortByX)
        .Add("sortByY", &ObjectsSortKVT::sortByY)
        .Add("sortByZ", &ObjectsSortKVT::sortByZ)
        .Add("distanceBetweenX", &ObjectsSortKVT::distanceBetweenX)
        .Add("distanceBetweenY", &ObjectsSortKVT::distanceBetweenY)
        .Add("distanceBetweenZ", &ObjectsSortKVT::distanceBetweenZ);
}

void ObjectsSortKVT::Sort() {
    // Each pass writes its own coordinate only, so the order of the three does not matter.
    if (sortByX) SortExtension::SortChildByX(Object(), sortMode, distanceBetweenX);
    if (sortByY) SortExtension::SortChildByY(Object(), sortMode, distanceBetweenY);
    if (sortByZ) SortExtension::SortChildByZ(Object(), sortMode, distanceBetweenZ);
}

}  // namespace NQExtension
