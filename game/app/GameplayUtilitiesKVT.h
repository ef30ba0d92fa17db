#pragma once

#include "game/Prelude.h"

namespace GameplayUtilitiesKVT {

/// The level direction from the agent to the target; zero if one is straight above the other.
Vec3 GetPushVector(Ref<SceneObject> target, Ref<SceneObject> agent);
/// Where a push carries an upright body: all the way, or to just before what is in its way.
Vec3 GetSafePushPosition(Vec3 position, Vec3 pushVector, float radius, float height, LayerMask layerMask);
/// Splits the range into equal segments, and draws from segment `i` to segment `j`.
float GetRandomInSegmentRange(float a, float b, int segments, int i, int j);

}  // namespace GameplayUtilitiesKVT
