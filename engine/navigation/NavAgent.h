#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Route;

/// Walks its object over the navigation mesh while enabled, on game time, and turns it the way it goes.
/// Agents step around each other where there is room and squeeze past where there is none, so they never jam.
/// Enabling it, or moving its object from outside, puts it on the nearest point of the mesh with nowhere to go.
class NavAgent : public Component {
public:
    static void Describe(Fields<NavAgent>& fields);

    NavAgent();
    ~NavAgent() override;

    /// Heads for the nearest point of the mesh, or as near to that as it can get. Cheap enough for every frame.
    /// False, and nothing changes, if the agent is disabled or no mesh is near.
    bool SetDestination(Vec3 point);
    /// On the mesh. Its own position until it is given one.
    Vec3 Destination() const;
    /// Jumps to the nearest point of the mesh and forgets its destination. False, and nothing changes, as above.
    bool Warp(Vec3 point);
    bool IsOnMesh() const;

    void OnEnable() override;
    void OnDisable() override;

    float speed = 3.5f;
    float acceleration = 40;
    float angularSpeed = 720;  ///< Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    int areaMask = NavMesh::AllAreas;  ///< Where it may walk.
    Vec3 velocity{0};                  ///< Level with the ground.

private:
    friend class NavCrowd;

    bool KeepOnMesh();
    void Walk(std::span<const Ref<NavAgent>> crowd, float seconds);
    Vec3 WantedVelocity(float seconds);
    Vec3 Sidestep(std::span<const Ref<NavAgent>> crowd, Vec3 wanted) const;
    Vec3 Jostle(std::span<const Ref<NavAgent>> crowd) const;
    bool IsLevelWith(const NavAgent& other) const;
    void Place(Vec3 position);

    std::unique_ptr<Route> route;
    std::optional<Vec3> requested;  ///< What `SetDestination` was last given.
    Vec3 placedAt{0};
    bool isWalking = false;
};

}  // namespace engine
