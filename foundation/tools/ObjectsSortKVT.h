#pragma once

#include "engine/scene/Component.h"

namespace NQExtension {

/// Which part of a row lies at its parent's origin.
enum class SortAnchor { First, Middle, Last };

/// Lines the children up along one local axis, `distance` apart. Their other coordinates stay.
namespace SortExtension {

float GetStartPosBySortMode(SortAnchor mode, int count, float distance);
void SortChildByX(engine::Ref<engine::SceneObject> target, SortAnchor mode, float distance);
void SortChildByY(engine::Ref<engine::SceneObject> target, SortAnchor mode, float distance);
void SortChildByZ(engine::Ref<engine::SceneObject> target, SortAnchor mode, float distance);

}  // namespace SortExtension

/// Lines its own children up on request.
class ObjectsSortKVT : public engine::Component {
public:
    static void Describe(engine::Fields<ObjectsSortKVT>& fields);

    void Sort();

private:
    bool autoSort = true;
    SortAnchor sortMode = SortAnchor::First;
    bool sortByX = false, sortByY = false, sortByZ = false;
    float distanceBetweenX = 0, distanceBetweenY = 0, distanceBetweenZ = 0;
};

}  // namespace NQExtension
