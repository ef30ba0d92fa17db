#include "engine/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

const Register<CapsuleMover> classes;

constexpr float Skin = CapsuleMover::Skin;
constexpr float ShortestMove = 1e-5f;
constexpr int MostSlides = 8;
constexpr int MostPushes = 8;
constexpr float EscapeStep = 0.25f;
constexpr float FarthestEscape = 12;
constexpr int EscapeBearings = 8;

struct Contact {
    float distance;
    Vec3 point;
    Vec3 normal;
    bool isGround;  ///< A gentle slope, or the edge of a step that is low enough.
};

/// How much the most upward of the faces that meet at a contact faces up. At an edge the normal does not tell.
float UpwardFace(const Shape& solid, Vec3 normal) {
    if (solid.radius > 0) return normal.y;
    float upward = -1;
    for (const Vec3& localAxis : {axis::Right, axis::Up, axis::Forward}) {
        const Vec3 face = solid.rotation * localAxis;
        const float share = glm::dot(face, normal);
        if (std::abs(share) > 0.01f) upward = std::max(upward, share > 0 ? face.y : -face.y);
    }
    return upward;
}

Vec3 AlongPlane(Vec3 motion, Vec3 normal) { return motion - normal * glm::dot(motion, normal); }

/// One move of a capsule through the world, in the steps that `CapsuleMover::Move` puts together.
class Motion {
public:
    explicit Motion(const CapsuleMover& mover)
        : mover(mover), capsule(mover.WorldShape()), start(capsule.center), slope(glm::radians(mover.slopeLimit)) {}

    Vec3 Travelled() const { return capsule.center - start; }

    void LeaveSolids() {
        for (int push = 0; push < MostPushes; ++push) {
            const std::optional<Gap> gap = DeepestOverlap(capsule);
            if (!gap) return;
            const Vec3 out = gap->normal * (Skin - gap->width);
            const auto blocker = FirstContact(capsule, out);
            capsule.center += blocker ? gap->normal * blocker->distance : out;
        }
        if (const auto gap = DeepestOverlap(capsule); gap && gap->width < -Skin) Escape();
    }

    /// Goes up or down, sliding off whatever is no ground. True if it comes to stand: on ground, or wedged between two
    /// slopes too steep for it whose crease is no steeper than ground.
    bool MoveVertically(float height) {
        const Vec3 wanted = axis::Up * height;
        Vec3 left = wanted;
        Vec3 lastNormal{0};
        for (int slide = 0; slide < MostSlides && glm::dot(left, wanted) > 0; ++slide) {
            const std::optional<Contact> contact = Advance(left);
            if (!contact) break;
            if (contact->isGround) return height < 0;
            const Vec3 slid = AlongPlane(left, contact->normal);
            const Vec3 crease = Normalized(glm::cross(lastNormal, contact->normal));
            const bool isInCrease = glm::dot(slid, lastNormal) < -ShortestMove;
            if (isInCrease && height < 0 && std::abs(crease.y) <= std::sin(slope)) return true;
            left = isInCrease ? crease * glm::dot(left, crease) : slid;
            lastNormal = contact->normal;
        }
        return false;
    }

    /// Covers the distance over the ground, whatever its slope. Returns how far it had to lift itself.
    float MoveLevel(Vec3 wanted) {
        float lifted = 0;
        Vec3 left = wanted;
        Vec3 lastWall{0};
        for (int slide = 0; slide < MostSlides && glm::dot(left, wanted) > 0; ++slide) {
            const std::optional<Contact> contact = Advance(left);
            if (!contact) break;
            const float lift = contact->isGround ? LiftOver(*contact, left) : 0;
            lifted += lift;
            if (lift > 0) continue;

            const Vec3 wall = Normalized(Flat(contact->normal));
            left = AlongPlane(left, wall);
            if (glm::dot(left, lastWall) < -ShortestMove) break;
            lastWall = wall;
        }
        return lifted;
    }

    /// Follows ground that has fallen away by no more than a step, or a ramp over that distance.
    bool KeepToGround(float distanceWalked) {
        const float drop = std::max(mover.stepOffset, distanceWalked * std::tan(slope));
        const std::optional<Contact> contact = FirstContact(capsule, -axis::Up * drop);
        if (!contact || !contact->isGround) return false;

        // Over a real drop it leaves the edge level, instead of rolling round it.
        const Shape plumb = Shape::Sphere(capsule.center - axis::Up * capsule.halfCore.y, 0);
        if (!FirstContact(plumb, -axis::Up * (capsule.radius / std::cos(slope) + drop))) return false;
        capsule.center.y -= contact->distance;
        return true;
    }

private:
    std::span<const PhysicsWorld::Body> SolidsNear(Shape shape, Vec3 travel) const {
        shape.radius += Skin;
        return Use<PhysicsWorld>().Near(shape, travel, {mover.solidLayers, Triggers::Ignore});
    }

    std::optional<Gap> DeepestOverlap(const Shape& shape) const {
        std::optional<Gap> deepest;
        for (const PhysicsWorld::Body& solid : SolidsNear(shape, Vec3(0))) {
            if (solid.collider == &mover) continue;
            const Gap gap = GapBetween(shape, *solid.shape);
            if (gap.width < (deepest ? deepest->width : Skin / 2)) deepest = gap;
        }
        return deepest;
    }

    std::optional<Contact> FirstContact(const Shape& shape, Vec3 travel) const {
        float distance = glm::length(travel);
        if (distance < ShortestMove) return std::nullopt;
        const Vec3 direction = travel / distance;
        std::optional<Contact> first;
        for (const PhysicsWorld::Body& solid : SolidsNear(shape, travel)) {
            if (solid.collider == &mover) continue;
            const std::optional<Impact> impact = Sweep(shape, direction, distance, *solid.shape, Skin);
            if (!impact) continue;
            distance = impact->distance;
            first = {distance, impact->gap.point, impact->gap.normal, IsGround(*solid.shape, impact->gap.normal)};
        }
        return first;
    }

    bool IsGround(const Shape& solid, Vec3 normal) const {
        const float leastUpward = std::cos(slope) - 1e-4f;
        if (normal.y >= leastUpward) return true;
        const float aboveFeet = (capsule.radius + Skin) * (1 - normal.y);
        return aboveFeet <= std::min(mover.stepOffset + Skin, capsule.radius) &&
               UpwardFace(solid, normal) >= leastUpward;
    }

    /// Goes as far as the first contact, and leaves in `travel` what remains.
    std::optional<Contact> Advance(Vec3& travel) {
        const std::optional<Contact> contact = FirstContact(capsule, travel);
        const Vec3 done = contact ? Normalized(travel) * contact->distance : travel;
        capsule.center += done;
        travel -= done;
        return contact;
    }

    /// Rises until `travel` clears the ground ahead, or a ceiling is in the way.
    float LiftOver(const Contact& ground, Vec3 travel) {
        float height = -glm::dot(travel, ground.normal) / ground.normal.y;
        if (ground.normal.y < std::cos(slope)) {
            const float feet = capsule.center.y - capsule.halfCore.y - capsule.radius;
            height = std::min(height, ground.point.y + Skin - feet);
        }
        const float before = capsule.center.y;
        Vec3 lift = axis::Up * (height + Skin / 10);
        Advance(lift);
        return capsule.center.y - before;
    }

    /// When the shortest way out is barred, by the floor or a wall: takes the nearest free place it can get to.
    void Escape() {
        for (float distance = EscapeStep; distance <= FarthestEscape; distance += EscapeStep) {
            for (int bearing = 0; bearing <= EscapeBearings; ++bearing) {
                const Quat turn = AngleAxis(360.0f * static_cast<float>(bearing) / EscapeBearings, axis::Up);
                const Vec3 way = (bearing < EscapeBearings ? turn * axis::Forward : axis::Up) * distance;
                Shape there = capsule;
                there.center += way;
                if (DeepestOverlap(there) || FirstContact(capsule, way)) continue;
                capsule = there;
                return;
            }
        }
    }

    const CapsuleMover& mover;
    Shape capsule;
    Vec3 start;
    float slope;  ///< The limit, in radians.
};

}  // namespace

void CapsuleMover::Describe(Fields<CapsuleMover>& fields) {
    fields.Include<CapsuleCollider>()
        .Add("solidLayers", &CapsuleMover::solidLayers)
        .Add("slopeLimit", &CapsuleMover::slopeLimit)
        .Add("stepOffset", &CapsuleMover::stepOffset);
}

void CapsuleMover::OnEnable() {
    CapsuleCollider::OnEnable();
    isGrounded = false;
    isHeadBlocked = false;
}

void CapsuleMover::Move(Vec3 displacement) {
    if (!IsActiveAndEnabled()) return;
    const bool keepsToGround = isGrounded && displacement.y <= 0;

    Motion motion(*this);
    motion.LeaveSolids();
    const float rise = std::max(displacement.y, 0.0f);
    const float risenBefore = motion.Travelled().y;
    motion.MoveVertically(rise);
    isHeadBlocked = motion.Travelled().y - risenBefore < rise - ShortestMove;
    const float lifted = motion.MoveLevel(Flat(displacement));
    isGrounded = motion.MoveVertically(std::min(displacement.y, 0.0f) - lifted);
    if (!isGrounded && keepsToGround) isGrounded = motion.KeepToGround(glm::length(Flat(displacement)));

    if (motion.Travelled() != Vec3(0)) Object().SetPosition(Position() + motion.Travelled());
}

}  // namespace engine
