#pragma once

#include "engine/core/Color.h"

/// Debug drawings, for `OnDrawGizmos`.
namespace NQExtension::GizmosExtensionKVT {

void DrawArrow(engine::Vec3 from, engine::Vec3 to, engine::Color color);
/// The shape at both ends, and the arrow between them.
void DrawSphereCast(engine::Vec3 from, engine::Vec3 to, float radius, engine::Color color);
void DrawBoxCast(engine::Vec3 from, engine::Vec3 to, engine::Vec3 size, engine::Quat rotation, engine::Color color);
/// Debug lines cannot fill, so a solid box is hatched with smaller ones.
void DrawCube(bool wireframe, engine::Vec3 position, engine::Vec3 size, engine::Quat rotation, engine::Color color);

}  // namespace NQExtension::GizmosExtensionKVT
