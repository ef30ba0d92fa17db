/*
 * Works out the direction and the reachable end of a push, and draws random numbers from part of a
 * range.
 */
#include "game/app/GameplayUtilitiesKVT.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

Vec3 GameplayUtilitiesKVT::GetPushVector(Ref<SceneObject> target, Ref<SceneObject> agent) {
    return Normalized(Flat(target->Position() - agent->Position()));
}

Vec3 GameplayUtilitiesKVT::GetSafePushPosition(Vec3 position, Vec3 pushVector, float radius, float height,
                                               LayerMask layerMask) {
    const Vec3 direction = Normalized(pushVector);
    // Lifted, so that the ground itself does not stop it.
    const Vec3 feet = position + axis::Up;
    // The two points are the centres of the capsule's round ends. With height 2 and radius 0.5
    // they lie 0.5 and 1.5 above the lifted feet.
    const Shape body = Shape::Capsule(feet + axis::Up * radius, feet + axis::Up * (height - radius), radius);
    const auto hit = Physics::Cast(body, direction, glm::length(pushVector), layerMask);
    if (!hit) return position + pushVector;
    Log::Info("Hit: " + hit->collider->Object().Name());
    // Stops 0.01 short of the obstacle. A hit at 0.005 would give a negative distance and move the
    // body backwards, so it becomes 0.
    return position + direction * std::max(hit->distance - 0.01f, 0.0f);
}

float GameplayUtilitiesKVT::GetRandomInSegmentRange(float a, float b, int segments, int i, int j) {
    if (segments <= 0) return a;
    // Border `index` is where that segment starts. From 0 to 10 in 5 segments, i = 3 and j = 1
    // draw between border 1 and border 4, that is from 2 to 8.
    const auto border = [=](int index) { return Lerp(a, b, static_cast<float>(index) / static_cast<float>(segments)); };
    return Random::Range(border(std::clamp(std::min(i, j), 0, segments - 1)),
                         border(std::clamp(std::max(i, j), 0, segments - 1) + 1));
}
