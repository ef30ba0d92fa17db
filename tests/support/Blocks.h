/*
 * Builds box colliders for physics tests, each on a new object, with the ramp made from a block
 * that is then shifted and tilted.
 */
#pragma once

#include <cmath>

#include "engine/physics/Collider.h"

/// A solid box between two corners.
inline engine::Ref<engine::BoxCollider> AddBlock(engine::Vec3 low, engine::Vec3 high,
                                                 engine::Ref<engine::SceneObject> parent = {}) {
    const auto object = engine::SceneObject::Create("Block", parent);
    // The object sits at the middle of the box: corners (0, 0, 0) and (2, 4, 6) give position (1,
    // 2, 3) and size (2, 4, 6).
    object->SetPosition((low + high) * 0.5f);
    const auto box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(high - low);
    return box;
}

/// A ramp whose surface rises along +Z from `foot`, over that much ground.
inline engine::Ref<engine::BoxCollider> AddRamp(engine::Vec3 foot, float degrees, float run, float width,
                                                engine::Ref<engine::SceneObject> parent = {}) {
    // The slope is longer than the ground it covers: a run of 10 at 60 degrees needs 20. The angle
    // must stay below 90.
    const float length = run / std::cos(glm::radians(degrees));
    const auto box = AddBlock({0, 0, 0}, {width, 0.5f, length}, parent);
    // Puts the middle of the top face's lower edge at the object's origin, so the tilt turns about
    // `foot` and leaves that edge in place.
    box->SetCenter({0, -0.25f, length / 2});
    box->Object().SetPosition(foot);
    box->Object().SetEulerAngles({-degrees, 0, 0});
    return box;
}
