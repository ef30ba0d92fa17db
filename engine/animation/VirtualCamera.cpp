#include "engine/animation/VirtualCamera.h"

#include <cmath>
#include <optional>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

const Register<VirtualCamera, ThirdPersonFollow, CameraCollision, CameraNoise, CameraBrain> classes;

Static<std::vector<Ref<VirtualCamera>>> enabledCameras;

/// The share of a gap that is closed in `seconds`, the same at every frame rate.
float CatchUp(float lagSeconds, float seconds) { return lagSeconds > 0 ? 1 - std::exp(-seconds / lagSeconds) : 1; }

template <class T>
Ref<T> EnabledCompanion(const Component& component) {
    const Ref<T> companion = component.GetComponent<T>();
    return companion && companion->IsEnabled() ? companion : nullptr;
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("follow", &VirtualCamera::follow).Add("lookAt", &VirtualCamera::lookAt);
    fields.Add("fieldOfView", &VirtualCamera::fieldOfView);
}

Ref<VirtualCamera> VirtualCamera::Live() { return enabledCameras->empty() ? nullptr : enabledCameras->back(); }
void VirtualCamera::OnEnable() { enabledCameras->emplace_back(this); }
void VirtualCamera::OnDisable() { std::erase(*enabledCameras, this); }

CameraShot VirtualCamera::Aim(float seconds) {
    CameraShot shot{Position(), Object().Rotation(), fieldOfView};
    const auto body = follow ? EnabledCompanion<ThirdPersonFollow>(*this) : nullptr;
    if (body) {
        const Vec3 pivot = body->TrackPivot(*follow, seconds);
        const Vec3 back = -follow->Forward();
        const auto collision = EnabledCompanion<CameraCollision>(*this);
        const Vec3 place = collision ? collision->ClearPlace(pivot, follow->Position(), back, body->distance, seconds)
                                     : pivot + back * body->distance;
        shot = {place, follow->Rotation(), fieldOfView};
        // Swung round the pivot, it looks at it, still square to the way that the target faces; it turns with the swing
        // from its first degree, not in a step.
        const Vec3 toPivot = pivot - place;
        if (collision && glm::length(toPivot) > 1e-3f) shot.rotation = LookRotation(toPivot);
    }
    if (lookAt && !(body && lookAt == follow)) shot.rotation = LookRotation(lookAt->Position() - shot.position);
    if (const auto noise = EnabledCompanion<CameraNoise>(*this)) shot.rotation *= noise->Wobble();
    return shot;
}

void ThirdPersonFollow::Describe(Fields<ThirdPersonFollow>& fields) {
    fields.Add("distance", &ThirdPersonFollow::distance).Add("offset", &ThirdPersonFollow::offset);
    fields.Add("damping", &ThirdPersonFollow::damping).Add("teleportDistance", &ThirdPersonFollow::teleportDistance);
}

Vec3 ThirdPersonFollow::TrackPivot(const SceneObject& target, float seconds) {
    const Vec3 goal = target.Position() + target.Rotation() * offset;
    if (glm::distance(pivot, goal) > teleportDistance) pivot = goal;
    for (int axis = 0; axis < 3; ++axis) pivot[axis] = Lerp(pivot[axis], goal[axis], CatchUp(damping[axis], seconds));
    return pivot;
}

void CameraCollision::Describe(Fields<CameraCollision>& fields) {
    fields.Add("layers", &CameraCollision::layers).Add("radius", &CameraCollision::radius);
    fields.Add("returnSeconds", &CameraCollision::returnSeconds).Add("nearest", &CameraCollision::nearest);
    fields.Add("steepest", &CameraCollision::steepest).Add("letOutSpeed", &CameraCollision::letOutSpeed);
    fields.Add("swingSpeed", &CameraCollision::swingSpeed).Add("flattest", &CameraCollision::flattest);
    fields.Add("leadSeconds", &CameraCollision::leadSeconds).Add("comeInSpeed", &CameraCollision::comeInSpeed);
    fields.Add("bodyRadius", &CameraCollision::bodyRadius);
}

float CameraCollision::Reach(Vec3 pivot, Vec3 direction, float wanted, float sphere) const {
    const QueryFilter solids{layers, Triggers::Ignore};
    float clear = wanted;
    if (const auto hit = Physics::Cast(Shape::Sphere(pivot, sphere), direction, wanted, solids)) clear = hit->distance;
    // The sphere ignores a wall that it touches from the start; a ray does not.
    if (const auto hit = Physics::Raycast(pivot, direction, clear + sphere, solids)) clear = hit->distance - sphere;
    return glm::max(0.0f, clear);
}

Vec3 CameraCollision::Swung(Vec3 direction, Vec2 degrees) {
    const Vec3 side = glm::cross(direction, axis::Up);
    if (glm::length(side) < 1e-3f) return direction;
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, glm::normalize(side)) * direction;
}

Vec2 CameraCollision::RiseRange(Vec3 direction) const {
    const float pitch = glm::degrees(std::asin(glm::clamp(direction.y, -1.0f, 1.0f)));
    return {-glm::max(0.0f, pitch - flattest), glm::max(0.0f, steepest - pitch)};
}

Vec2 CameraCollision::NeededSwing(Vec3 pivot, Vec3 kept, Vec3 soon, Vec3 direction, float wanted) const {
    // Rising over the pivot, or dipping under a ceiling, keeps the view the player chose better than turning round it.
    constexpr float RiseStep = 7.5f, TurnStep = 15, TurnCost = 1.5f, WidestTurn = 90;
    const Vec2 range = RiseRange(direction);
    // The cheapest that serves both now and soon; else, of those that serve now, the one that gets farthest soon; else
    // the one that gets farthest now.
    std::optional<std::pair<float, Vec2>> cheapest;
    std::pair<float, Vec2> farthestSoon{-1, Vec2(0)}, farthest{-1, Vec2(0)};
    // How far from `kept` it stands along that way from the pivot, where that is short of `wanted`.
    const auto off = [&](Vec3 from, Vec3 along) {
        const float reach = Reach(from, along, wanted, radius);
        return reach < wanted ? glm::distance(from + along * reach, kept + from - pivot) : INFINITY;
    };
    // The last step each way is the end of the range itself, however the steps fall.
    Vec2 tried(-1);
    for (float step = 0; step < glm::max(-range.x, range.y) + RiseStep; step += RiseStep) {
        for (int side = 0; side < 2; ++side) {
            const float rise = side == 0 ? glm::min(step, range.y) : -glm::min(step, -range.x);
            if (std::abs(rise) <= tried[side]) continue;
            tried[side] = std::abs(rise);
            for (float turn = 0; turn <= WidestTurn + 1e-3f; turn += TurnStep) {
                for (const float way : {1.0f, -1.0f}) {
                    const Vec2 swing(rise, turn * way);
                    const float cost = std::abs(rise) + TurnCost * turn;
                    if (cheapest && cheapest->first <= cost) continue;
                    const Vec3 along = Swung(direction, swing);
                    const float now = off(pivot, along);
                    if (now > farthest.first + 0.01f) farthest = {now, swing};
                    const float later = now < nearest || soon == Vec3(0) ? now : off(pivot + soon, along);
                    if (later >= nearest)
                        cheapest = {cost, swing};
                    else if (now >= nearest && later > farthestSoon.first + 0.01f)
                        farthestSoon = {later, swing};
                    if (turn == 0) break;
                }
            }
        }
    }
    return cheapest ? cheapest->second : farthestSoon.first >= 0 ? farthestSoon.second : farthest.second;
}

Vec3 CameraCollision::Soon(Vec3 kept, float seconds) {
    // Moved that far in a frame, it was put there, and will not go on that way.
    constexpr float Put = 1.5f;
    const std::optional<Vec3> before = std::exchange(lastKept, kept);
    if (!before || seconds <= 0 || leadSeconds <= 0) return Vec3(0);
    // Along the level, so that a jump, which soon comes down again, does not move the camera.
    const Vec3 moved = Vec3(kept.x - before->x, 0, kept.z - before->z);
    const float step = glm::length(moved);
    if (step < 1e-5f || step > Put) return Vec3(0);
    const Vec3 way = moved / step;
    return way * Reach(kept, way, step / seconds * leadSeconds, bodyRadius);
}

Vec3 CameraCollision::TurnAhead(Vec3 direction, float seconds) {
    const std::optional<Vec3> before = std::exchange(lastDirection, direction);
    if (!before || leadSeconds <= 0 || comeInSpeed <= 0 || seconds <= 0) return direction;
    const Vec3 axis = glm::cross(*before, direction);
    const float sine = glm::length(axis);
    if (sine < 1e-4f) return direction;
    const float degrees = glm::degrees(std::atan2(sine, glm::dot(*before, direction))) * leadSeconds / seconds;
    return AngleAxis(glm::min(degrees, 90.0f), axis / sine) * direction;
}

Vec3 CameraCollision::ClearPlace(Vec3 pivot, Vec3 kept, Vec3 direction, float wanted, float seconds) {
    const float settling = CatchUp(returnSeconds, seconds);
    if (nearest > 0) {
        // Towards where it can stand at a bounded rate, so that a search that lands a step farther on does not turn the
        // view in a jump: the view, which looks at the pivot, turns no faster than the swing.
        const Vec2 toNeeded = NeededSwing(pivot, kept, Soon(kept, seconds), direction, wanted) - swing;
        const float gap = glm::length(toNeeded);
        if (gap > 0) swing += toNeeded * (glm::min(gap, swingSpeed * seconds) / gap);
        const Vec2 range = RiseRange(direction);
        swing.x = glm::clamp(swing.x, range.x, range.y);
    }
    const Vec3 turning = TurnAhead(direction, seconds);
    const bool isTurning = turning != direction;
    direction = Swung(direction, swing);
    const float clear = Reach(pivot, direction, wanted, radius);
    // Where a turn of the view is taking it towards a wall, it comes in gently beforehand.
    const float soon = isTurning ? glm::min(clear, Reach(pivot, Swung(turning, swing), wanted, radius)) : clear;
    if (distance < 0 || clear < distance) {
        // In front of a wall at once; and from there out again only from a standstill, so that it does not bounce.
        distance = clear;
        letOutBy = 0;
    } else if (soon < distance) {
        distance = glm::max(soon, distance - comeInSpeed * seconds);
        letOutBy = 0;
    } else if (soon > distance) {
        letOutBy =
            returnSeconds > 0 ? glm::min(letOutSpeed, letOutBy + letOutSpeed * seconds / returnSeconds) : letOutSpeed;
        distance += glm::min((soon - distance) * settling, letOutBy * seconds);
    } else {
        letOutBy = 0;
    }
    return pivot + direction * distance;
}

void CameraNoise::Describe(Fields<CameraNoise>& fields) {
    fields.Add("gain", &CameraNoise::gain).Add("frequency", &CameraNoise::frequency);
}

Quat CameraNoise::Wobble() const {
    // Waves whose lengths have no common measure never repeat visibly.
    const double phase = Time::Now() * frequency * 2 * glm::pi<double>();
    const auto wave = [phase](double a, double b) { return 0.6 * std::sin(phase * a) + 0.4 * std::sin(phase * b + 1); };
    return FromEuler(Vec3(wave(1, 1.71), wave(0.83, 1.37), wave(0.61, 1.13) / 2) * gain);
}

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Require<Camera>().Add("blendSeconds", &CameraBrain::blendSeconds);
}

void CameraBrain::OnLateUpdate() {
    const Ref<VirtualCamera> next = VirtualCamera::Live();
    if (!next) return;
    Camera& camera = *GetComponent<Camera>();
    if (live && (live != next || (followed && followed != next->follow))) {
        blendStart = {Position(), Object().Rotation(), camera.fieldOfView};
        blendProgress = 0;
    }
    live = next;
    followed = next->follow;

    const float seconds = Time::RealDelta();
    blendProgress = blendSeconds > 0 ? glm::min(1.0f, blendProgress + seconds / blendSeconds) : 1;
    const float t = Evaluate(Ease::InOutSine, blendProgress);
    const CameraShot shot = live->Aim(seconds);
    Object().SetPosition(Lerp(blendStart.position, shot.position, t));
    Object().SetRotation(Lerp(blendStart.rotation, shot.rotation, t));
    camera.fieldOfView = Lerp(blendStart.fieldOfView, shot.fieldOfView, t);
}

}  // namespace engine
