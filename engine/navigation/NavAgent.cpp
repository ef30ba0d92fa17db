/*
 * Walks agents over the navigation mesh and around each other. Once a frame `NavCrowd` has each
 * enabled agent check its place with `KeepOnMesh` and then `Walk`: the wanted velocity is bent by
 * `Sidestep`, approached within the acceleration, and joined by the push from `Jostle` before the
 * route moves the agent. `placedAt` is where the agent last put itself, so a different position
 * means that something else moved it. Agents go one after another, and later ones see the new
 * places of earlier ones.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Route.h"

namespace engine {

class NavCrowd : public System {
public:
    NavCrowd() {
        RunIn(Phase::Navigation, [this] { WalkAll(); });
    }

    void Add(NavAgent& agent) { agents.emplace_back(agent); }
    void Remove(NavAgent& agent) { std::erase(agents, Ref<NavAgent>(agent)); }

private:
    void WalkAll() {
        // Without time there is nothing to move, and `WantedVelocity` divides by it.
        if (Time::Delta() <= 0) return;
        // No agent may be enabled or disabled during this loop, as that changes the vector it runs
        // over.
        for (const Ref<NavAgent>& agent : agents) {
            if (agent->KeepOnMesh()) agent->Walk(agents, Time::Delta());
        }
    }

    std::vector<Ref<NavAgent>> agents;
};

namespace {

const Register<NavAgent> classes;

// Also the least overlap that `Jostle` undoes and the sideways offset up to which `Sidestep` takes
// another as head on.
constexpr float ArrivalDistance = 0.02f;
/// It brakes with this share of its acceleration, which leaves the rest for steering.
constexpr float BrakingShare = 0.7f;
constexpr float LookAheadSeconds = 0.6f;
/// How fast an overlap is undone, for each unit of it.
constexpr float JostleRate = 6;
/// Others can slow a walker by this share of its pace and no more, so it always gets through.
constexpr float MostHindrance = 0.4f;
/// In radii: how far it lets itself be pushed off its destination before it walks back.
constexpr float ToleratedPush = 4;

// `MoveTowards` stops at `v` if that is nearer than `most`, so short vectors pass unchanged.
Vec3 ClampLength(Vec3 v, float most) { return MoveTowards(Vec3(0), v, most); }

}  // namespace

void NavAgent::Describe(Fields<NavAgent>& fields) {
    fields.Add("speed", &NavAgent::speed)
        .Add("acceleration", &NavAgent::acceleration)
        .Add("angularSpeed", &NavAgent::angularSpeed)
        .Add("stoppingDistance", &NavAgent::stoppingDistance)
        .Add("radius", &NavAgent::radius)
        .Add("height", &NavAgent::height)
        .Add("areaMask", &NavAgent::areaMask);
}

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    Use<NavCrowd>().Add(*this);
    Warp(Position());
}

void NavAgent::OnDisable() {
    Use<NavCrowd>().Remove(*this);
    route.reset();
    velocity = Vec3(0);
}

bool NavAgent::IsOnMesh() const { return route && route->IsValid(); }

Vec3 NavAgent::Destination() const { return IsOnMesh() && requested ? route->Destination() : Position(); }

// Changes nothing on failure. On success the new route drops the old destination, and the agent
// stands still.
bool NavAgent::Warp(Vec3 point) {
    BakedMesh* mesh = IsActiveAndEnabled() ? NavSurface::CurrentMesh() : nullptr;
    const auto spot = mesh ? mesh->Locate(point, areaMask) : std::nullopt;
    if (!spot) return false;
    route = std::make_unique<Route>(*mesh, *spot);
    requested.reset();
    isWalking = false;
    Place(spot->point);
    return true;
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!KeepOnMesh()) return false;
    // Compares the point as asked for, not where the route ends, so asking for the same point each
    // frame costs no new search.
    const bool isNew = requested != point;
    if (isNew && !route->HeadFor(point, areaMask)) return false;
    requested = point;
    // An agent that has arrived sets off again for the same point only after being pushed well
    // away: with a stopping distance and radius of 0.5, beyond 0.5 + 4 * 0.5 = 2.5 units.
    if (isNew || glm::distance(placedAt, route->End()) > stoppingDistance + ToleratedPush * radius) isWalking = true;
    return true;
}

bool NavAgent::KeepOnMesh() {
    if (Position() == placedAt) return IsOnMesh();
    if (Warp(Position())) return true;
    route.reset();
    // Remembers the failed place, so the search is not repeated until the agent is moved again.
    placedAt = Position();
    return false;
}

void NavAgent::Walk(std::span<const Ref<NavAgent>> crowd, float seconds) {
    const Vec3 wanted = WantedVelocity(seconds);
    velocity = MoveTowards(velocity, Sidestep(crowd, wanted), acceleration * seconds);
    // The push is added to the step but not to `velocity`, so it neither builds up nor turns the
    // agent. At a wanted pace of 5 it is at most 2. `WantedVelocity` may have just cleared
    // `isWalking`, in which case `speed` sets the limit.
    const Vec3 push = ClampLength(Jostle(crowd), MostHindrance * (isWalking ? glm::length(wanted) : speed));
    if (velocity + push != Vec3(0)) Place(route->Move((velocity + push) * seconds, areaMask));

    if (!isWalking || velocity == Vec3(0)) return;
    const float yaw = Object().EulerAngles().y;
    // Yaw 0 looks along +z and 90 along +x. Wrapping takes the short way round: from 350 to 10 is
    // +20, not -340.
    const float turn = WrapAngle(glm::degrees(std::atan2(velocity.x, velocity.z)) - yaw);
    Object().SetEulerAngles({0, yaw + MoveTowards(0, turn, angularSpeed * seconds), 0});
    placedAt = Position();
}

Vec3 NavAgent::WantedVelocity(float seconds) {
    if (!isWalking) return Vec3(0);
    const Route::Heading heading = route->Look(areaMask);
    const float left = heading.distance - stoppingDistance;
    // Has to come before the root below, which needs a positive distance.
    isWalking = left > ArrivalDistance;
    if (!isWalking) return Vec3(0);
    // The root is the pace from which it can still brake in time: with acceleration 8 and 1 unit
    // left, sqrt(2 * 0.7 * 8 * 1) is about 3.3. The last term keeps a single step from
    // overshooting.
    return heading.direction * std::min({speed, std::sqrt(2 * BrakingShare * acceleration * left), left / seconds});
}

Vec3 NavAgent::Sidestep(std::span<const Ref<NavAgent>> crowd, Vec3 wanted) const {
    const float pace = glm::length(wanted);
    if (pace == 0) return wanted;
    const Vec3 forward = wanted / pace;
    const Vec3 right = glm::cross(axis::Up, forward);
    const float toEnd = glm::distance(placedAt, route->End());

    float swerve = 0;
    for (const Ref<NavAgent>& other : crowd) {
        if (!IsLevelWith(*other)) continue;
        const float room = radius + other->radius;
        const float closing = pace - glm::dot(other->velocity, forward);
        // Looks further ahead the faster the gap closes, but not past the destination, so others
        // standing behind it cause no detour.
        const float sight = std::min(room + closing * LookAheadSeconds, toEnd - room);
        const float ahead = glm::dot(other->placedAt - placedAt, forward);
        const float aside = glm::dot(other->placedAt - placedAt, right);
        // Whatever passes has 0 < `ahead` < `sight`, which also rules out a division by zero
        // below.
        if (closing <= 0 || ahead <= 0 || ahead >= sight || std::abs(aside) >= room) continue;
        // Head on, both keep right.
        swerve += (aside > ArrivalDistance ? -1.0f : 1.0f) * (1 - ahead / sight);
    }
    // The clamp limits the swerve to 45 degrees, and normalizing keeps the pace, so dodging turns
    // the agent without slowing it.
    return Normalized(forward + right * std::clamp(swerve, -1.0f, 1.0f)) * pace;
}

Vec3 NavAgent::Jostle(std::span<const Ref<NavAgent>> crowd) const {
    Vec3 push{0};
    for (const Ref<NavAgent>& other : crowd) {
        if (!IsLevelWith(*other)) continue;
        const Vec3 away = Flat(placedAt - other->placedAt);
        const float overlap = radius + other->radius - glm::length(away);
        if (overlap < ArrivalDistance) continue;
        // Two agents on the same spot have no direction apart. Comparing ids gives them opposite
        // ones, where a fixed direction would push both the same way.
        const Vec3 tieBreak = InstanceId() < other->InstanceId() ? axis::Right : -axis::Right;
        push += (Normalized(away) == Vec3(0) ? tieBreak : Normalized(away)) * overlap * JostleRate;
    }
    return push;
}

bool NavAgent::IsLevelWith(const NavAgent& other) const {
    // An agent without a route is ignored, and so is one on another floor: at height 2, one
    // standing 3 units above does not count.
    return &other != this && other.route && std::abs(other.placedAt.y - placedAt.y) < height;
}

void NavAgent::Place(Vec3 position) {
    Object().SetPosition(position);
    // Reads the position back rather than keeping the argument, because `KeepOnMesh` compares
    // exactly and a rounding difference would look like a move from outside.
    placedAt = Position();
}

}  // namespace engine
