#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace SimpleCharacter {

/// Pushes a character that has a `CharacterForceKVT` while it touches a collider of this object.
class EnvironmentForceKVT : public engine::Component {
public:
    static void Describe(engine::Fields<EnvironmentForceKVT>& fields);

    /// Of any length.
    virtual engine::Vec3 GetForceDirection(engine::Vec3 characterPosition) const = 0;
    engine::Vec3 GetForce(engine::Vec3 characterPosition) const {
        return engine::Normalized(GetForceDirection(characterPosition)) * force;
    }

    float force = 0;  ///< Units a second.
    bool disableGravity = false;
};

/// Pushes along its director's forward.
class ForceDirectionAreaKVT : public EnvironmentForceKVT {
public:
    static void Describe(engine::Fields<ForceDirectionAreaKVT>& fields);

    engine::Vec3 GetForceDirection(engine::Vec3) const override { return director->Forward(); }

private:
    engine::Ref<engine::SceneObject> director;
};

/// Also pushes whoever stands on it: along its director's forward, or away from its centre.
class ForceGroundKVT : public EnvironmentForceKVT {
public:
    static void Describe(engine::Fields<ForceGroundKVT>& fields);

    engine::Vec3 GetForceDirection(engine::Vec3 characterPosition) const override;

private:
    bool pushFromCenter = false;
    engine::Ref<engine::SceneObject> director;
};

/// Pushes along the stretch of a path that begins at the point nearest to the character.
class ForcePathAreaKVT : public EnvironmentForceKVT {
public:
    static void Describe(engine::Fields<ForcePathAreaKVT>& fields);

    engine::Vec3 GetForceDirection(engine::Vec3 characterPosition) const override;

    void OnLoaded() override;
    void OnDrawGizmos() override;

private:
    std::vector<engine::Vec3> path;  ///< In the world; at least two points.
    engine::Color gizmosColor;
    float gizmosSize = 0.2f;
    bool drawGizmos = true;
};

}  // namespace SimpleCharacter
