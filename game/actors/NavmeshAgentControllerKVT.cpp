/*
 * Wraps the navigation agent behind an on/off switch and adds zone and grid helpers for placing
 * things. Movement commands pass through the switch, and stopping and wandering both end in
 * SetDestination, so they obey the same rule.
 */
#include "game/actors/NavmeshAgentControllerKVT.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Gizmos.h"
#include "foundation/core/Vector3ExtensionKVT.h"

namespace {
const Register<NavmeshAgentControllerKVT, SquareZoneKVT, PointGridKVT> classes;
}

void NavmeshAgentControllerKVT::Describe(Fields<NavmeshAgentControllerKVT>& fields) {
    fields.Require<NavAgent>();
    fields.Add("walkRadius", &NavmeshAgentControllerKVT::walkRadius).Add("debug", &NavmeshAgentControllerKVT::debug);
}

void NavmeshAgentControllerKVT::OnCreate() {
    agent = GetComponent<NavAgent>();
    // The agent must be fetched first, as Active uses it at once.
    Active(false);
}

void NavmeshAgentControllerKVT::Active(bool on) {
    isActivated = on;
    agent->SetEnabled(on);
}

void NavmeshAgentControllerKVT::SetPosition(Vec3 position) {
    if (!isActivated) return;
    agent->Warp(position);
    // Clears the speed from before the jump, so IsMoving and SpeedPercent do not report the old
    // motion.
    agent->velocity = Vec3{0};
}

void NavmeshAgentControllerKVT::SetDestination(Vec3 destination) {
    if (!isActivated) return;
    if (debug) Log::Info("Set destination");
    agent->SetDestination(destination);
}

void NavmeshAgentControllerKVT::StopMove() {
    if (debug) Log::Info("Stop move");
    // Stopping means heading for the present position; the agent itself stays enabled.
    SetDestination(Position());
}

void NavmeshAgentControllerKVT::RandomMove(Vec3 around) {
    if (!isActivated) return;
    // The offset comes from a ball and can lie above or below the ground, so the point is sampled
    // onto the walkable area before use.
    if (const auto place = GetReachablePosition(around + Random::InsideUnitSphere() * walkRadius))
        SetDestination(*place);
}

std::optional<Vec3> NavmeshAgentControllerKVT::GetReachablePosition(Vec3 near) const {
    return NavMesh::SamplePosition(near, walkRadius, NavMesh::WalkableArea);
}

void NavmeshAgentControllerKVT::SetSpeed(float speed) { agent->speed = speed; }
bool NavmeshAgentControllerKVT::IsReachDestination(float distance) const {
    return glm::distance(Position(), agent->Destination()) < distance;
}
// The small threshold keeps leftover drift from counting as movement.
bool NavmeshAgentControllerKVT::IsMoving() const { return glm::length(agent->velocity) > 0.01f; }
float NavmeshAgentControllerKVT::SpeedPercent() const {
    // A velocity of length 3 at speed 4 gives 0.75. The test avoids dividing by a speed of 0.
    return agent->speed > 0 ? glm::length(agent->velocity) / agent->speed : 0;
}
float NavmeshAgentControllerKVT::InteractionRange() const { return agent->stoppingDistance + 3; }
void NavmeshAgentControllerKVT::OnDrawGizmos() { Gizmos::DrawWireSphere(Position(), walkRadius, colors::Yellow); }

void SquareZoneKVT::Describe(Fields<SquareZoneKVT>& fields) {
    fields.Add("rangeX", &SquareZoneKVT::rangeX).Add("rangeZ", &SquareZoneKVT::rangeZ);
}

Vec3 SquareZoneKVT::RandPosition() const {
    // The ranges run from edge to edge, so half of each is the reach from the centre: a rangeX of
    // 6 gives 3 to either side.
    return Vector3ExtensionKVT::GetRandomInRange(Position(), rangeX / 2, 0, rangeZ / 2);
}
void SquareZoneKVT::OnDrawGizmos() { Gizmos::DrawWireCube(Position(), {rangeX, 0, rangeZ}, colors::White); }

void PointGridKVT::Describe(Fields<PointGridKVT>& fields) {
    using Self = PointGridKVT;
    fields.Add("width", &Self::width).Add("row", &Self::row).Add("col", &Self::col);
    fields.Add("coordinates", &Self::coordinates);
}

void PointGridKVT::OnDrawGizmos() {
    // With a width of 2, cell (3, 1) is drawn 6 along x and 2 along z from the object.
    for (const Int2& cell : coordinates) Gizmos::DrawSphere(GetPosition(cell), 0.3f, colors::White);
}
