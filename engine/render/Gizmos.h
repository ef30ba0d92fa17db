#pragma once

#include <vector>

#include "engine/core/Color.h"

/// Debug lines over the main camera's picture, for `Component::OnDrawGizmos` to draw. At any other time the drawing
/// functions do nothing.
namespace engine::Gizmos {

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
};

/// Off at first.
bool AreShown();
void SetShown(bool shown);
/// Runs every `OnDrawGizmos`, and gives what was drawn.
std::vector<Line> Collect();

void DrawLine(Vec3 from, Vec3 to, Color color);
void DrawWireSphere(Vec3 center, float radius, Color color);
/// So many rings that it reads as solid.
void DrawSphere(Vec3 center, float radius, Color color);
void DrawWireCube(Vec3 center, Vec3 size, Color color, Quat rotation = {});

}  // namespace engine::Gizmos
