#pragma once

#include <memory>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class BakedMesh;

/// Bakes the scene's navigation mesh from all `NavGeometry` and `NavArea`s when it is created, or as soon as the
/// mesh is needed. Make it the scene's first object, so that it finds the others as content placed them.
class NavSurface : public Component {
public:
    static void Describe(Fields<NavSurface>& fields);

    NavSurface();
    ~NavSurface() override;

    /// The mesh of the running scene; null if it has none.
    static BakedMesh* CurrentMesh();

    void OnLoaded() override;
    void OnCreate() override;

    float agentRadius = 0.5f;  ///< How far the mesh keeps from walls and drops.
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float slopeLimit = 45;  ///< Degrees.
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    /// Otherwise only the largest connected piece is kept, so that no roof or inside of a rock is ever a goal.
    bool keepIslands = false;

private:
    void Bake();

    std::unique_ptr<BakedMesh> mesh;
    bool isBaked = false;
};

enum class NavRole { Walkable, Obstacle, Ignored };

/// Has the solid colliders of its object and of all below it baked, even inactive and disabled ones.
/// For each collider the nearest mark above it holds. Spheres and capsules are baked as boxes.
class NavGeometry : public Component {
public:
    static void Describe(Fields<NavGeometry>& fields);

    NavRole role = NavRole::Walkable;
};

/// Puts the ground within a box, in its object's space, into an area of its own. It may be turned about Y.
class NavArea : public Component {
public:
    static void Describe(Fields<NavArea>& fields);

    Shape WorldShape() const;

    void OnLoaded() override;

    int area = 1;  ///< From 0 to 15.
    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace engine
