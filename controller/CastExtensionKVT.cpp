/*
 * Casts rays, spheres and boxes from an object as a config describes, and draws the same probes as
 * gizmos. Offsets and angles in the config are local to the object; the helpers turn them into
 * world space before the physics query. Casts and drawings share `GetStartPoint` and
 * `WorldDirection`, so a change there moves both together.
 */
#include "controller/CastExtensionKVT.h"

#include "foundation/tools/GizmosExtensionKVT.h"

using namespace engine;

namespace SimpleCharacter {

void CastConfig::Describe(Fields<CastConfig>& fields) {
    fields.Add("Layer", &CastConfig::Layer)
        .Add("IgnoreTrigger", &CastConfig::IgnoreTrigger)
        .Add("Distance", &CastConfig::Distance)
        .Add("StartOffset", &CastConfig::StartOffset)
        .Add("Angle", &CastConfig::Angle)
        .Add("GizmosColor", &CastConfig::GizmosColor);
}

void SphereCastConfig::Describe(Fields<SphereCastConfig>& fields) {
    // The fields of the base are included first, so a derived config is filled from one flat set
    // of names.
    fields.Include<CastConfig>().Add("Radius", &SphereCastConfig::Radius);
}

void BoxCastConfig::Describe(Fields<BoxCastConfig>& fields) {
    fields.Include<CastConfig>().Add("BoxSize", &BoxCastConfig::BoxSize);
}

namespace CastExtensionKVT {
namespace {

namespace GizmosExtensionKVT = NQExtension::GizmosExtensionKVT;

// Each cast returns a reference to this, so a caller who needs two results must copy the first
// before the second cast.
CastResultData result;

Vec3 WorldDirection(const SceneObject& target, const CastConfig& config) {
    // The config's own turn applies first and the object's second. With no angle, an object turned
    // by 180 degrees about the up axis casts towards world back.
    return target.Rotation() * config.Direction();
}

Quat WorldRotation(const SceneObject& target, const CastConfig& config) {
    return target.Rotation() * FromEuler(config.Angle);
}

const CastResultData& Cast(const Shape& shape, Vec3 direction, const CastConfig& config) {
    const auto hit = Physics::Cast(shape, direction, config.Distance, {config.Layer, config.TriggerInteraction()});
    // A miss stores an empty hit, so nothing is left over from the cast before.
    result = {hit.value_or(CastHit{}), hit.has_value()};
    return result;
}

}  // namespace

const CastResultData& RayCast(const SceneObject& target, const CastConfig& config) {
    // A sphere of radius 0 serves as the ray.
    return Cast(Shape::Sphere(GetStartPoint(target, config.StartOffset), 0), WorldDirection(target, config), config);
}

const CastResultData& SphereCast(const SceneObject& target, const SphereCastConfig& config) {
    const Shape sphere = Shape::Sphere(GetStartPoint(target, config.StartOffset), config.Radius);
    return Cast(sphere, WorldDirection(target, config), config);
}

const CastResultData& BoxCast(const SceneObject& target, const BoxCastConfig& config) {
    const Vec3 start = GetStartPoint(target, config.StartOffset);
    // The shape takes half extents: a `BoxSize` of 2 reaches 1 to each side of the start.
    return Cast(Shape::Box(start, config.BoxSize * 0.5f, WorldRotation(target, config)), WorldDirection(target, config),
                config);
}

const CastResultData& BoxCast(const SceneObject& target, Vec3 direction, const BoxCastConfig& config) {
    const Vec3 start = GetStartPoint(target, config.StartOffset);
    // The config's `Angle` plays no part here; the given direction sets both the path and the
    // box's rotation.
    return Cast(Shape::Box(start, config.BoxSize * 0.5f, LookRotation(direction)), direction, config);
}

// An object at (1, 0, 0), turned by 180 degrees about the up axis, with offset (0, 0, 1) starts at
// (1, 0, -1).
Vec3 GetStartPoint(const SceneObject& target, Vec3 offset) { return target.Position() + target.Rotation() * offset; }

std::pair<Vec3, Vec3> GetLine(const SceneObject& target, const CastConfig& config) {
    const Vec3 start = GetStartPoint(target, config.StartOffset);
    return {start, start + WorldDirection(target, config) * config.Distance};
}

void DrawRay(const SceneObject& target, const CastConfig& config) {
    const auto [start, end] = GetLine(target, config);
    GizmosExtensionKVT::DrawArrow(start, end, config.GizmosColor);
}

void DrawSphere(const SceneObject& target, const SphereCastConfig& config) {
    const auto [start, end] = GetLine(target, config);
    GizmosExtensionKVT::DrawSphereCast(start, end, config.Radius, config.GizmosColor);
}

void DrawBoxCast(const SceneObject& target, const BoxCastConfig& config) {
    const auto [start, end] = GetLine(target, config);
    // The gizmo gets the full size, unlike the cast. It shows the box along the config's own
    // direction, not one passed to the other `BoxCast`.
    GizmosExtensionKVT::DrawBoxCast(start, end, config.BoxSize, WorldRotation(target, config), config.GizmosColor);
}

}  // namespace CastExtensionKVT
}  // namespace SimpleCharacter
