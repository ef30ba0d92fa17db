/*
 * Works out the direction in which an area or a ground pushes; the base class then brings it to
 * length 1 and multiplies it by `force`. Nothing here moves a character: the force is asked for by
 * position, and the caller applies it.
 */
#include "controller/EnvironmentForceKVT.h"

#include <algorithm>

#include "engine/render/Gizmos.h"

using namespace engine;

namespace SimpleCharacter {
namespace {
const Register<ForceDirectionAreaKVT, ForceGroundKVT, ForcePathAreaKVT> classes;
}

void EnvironmentForceKVT::Describe(Fields<EnvironmentForceKVT>& fields) {
    fields.Add("force", &EnvironmentForceKVT::force).Add("disableGravity", &EnvironmentForceKVT::disableGravity);
}

void ForceDirectionAreaKVT::Describe(Fields<ForceDirectionAreaKVT>& fields) {
    fields.Include<EnvironmentForceKVT>().Add("director", &ForceDirectionAreaKVT::director);
}

void ForceGroundKVT::Describe(Fields<ForceGroundKVT>& fields) {
    fields.Include<EnvironmentForceKVT>()
        .Add("pushFromCenter", &ForceGroundKVT::pushFromCenter)
        .Add("director", &ForceGroundKVT::director);
}

Vec3 ForceGroundKVT::GetForceDirection(Vec3 characterPosition) const {
    // The height counts too: a character 3 beside and 4 above the centre is pushed 0.6 sideways
    // and 0.8 up.
    return pushFromCenter ? Normalized(characterPosition - Position()) : director->Forward();
}

void ForcePathAreaKVT::Describe(Fields<ForcePathAreaKVT>& fields) {
    fields.Include<EnvironmentForceKVT>()
        .Add("path", &ForcePathAreaKVT::path)
        .Add("gizmosColor", &ForcePathAreaKVT::gizmosColor)
        .Add("gizmosSize", &ForcePathAreaKVT::gizmosSize)
        .Add("drawGizmos", &ForcePathAreaKVT::drawGizmos);
}

void ForcePathAreaKVT::OnLoaded() {
    if (path.size() < 2) throw ContentError("a path needs at least two points");
}

Vec3 ForcePathAreaKVT::GetForceDirection(Vec3 characterPosition) const {
    // The step back from the end below needs two points.
    if (path.size() < 2) return Vec3(0);
    // Of two points equally near, the earlier one wins.
    const auto closest =
        std::ranges::min_element(path, {}, [&](Vec3 point) { return SqrLength(point - characterPosition); });
    // No stretch begins at the last point, so the one before it is used: with four points, index 3
    // becomes 2 and the push runs from `path[2]` to `path[3]`.
    const auto from = std::min(closest, path.end() - 2);
    return Normalized(from[1] - from[0]);
}

void ForcePathAreaKVT::OnDrawGizmos() {
    if (!drawGizmos) return;
    for (std::size_t i = 0; i < path.size(); ++i) {
        Gizmos::DrawSphere(path[i], gizmosSize, gizmosColor);
        if (i > 0) Gizmos::DrawLine(path[i - 1], path[i], gizmosColor);
    }
}

}  // namespace SimpleCharacter
