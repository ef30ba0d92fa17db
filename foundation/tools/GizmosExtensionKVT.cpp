/*
 * Composes arrows, sphere casts and box casts from the engine's line and wire shapes, keeping
 * nothing between calls.
 */
#include "foundation/tools/GizmosExtensionKVT.h"

#include "engine/render/Gizmos.h"

namespace NQExtension::GizmosExtensionKVT {

using namespace engine;

void DrawArrow(Vec3 from, Vec3 to, Color color) {
    constexpr float HeadLength = 0.25f;
    Gizmos::DrawLine(from, to, color);
    for (const float degrees : {200.0f, 160.0f}) {
        // Turning the arrow's direction by 200 and 160 degrees gives two strokes that run back
        // from the tip, 20 degrees to either side of the shaft. Their length is fixed, whatever
        // the arrow's.
        const Vec3 stroke = LookRotation(to - from) * AngleAxis(degrees, axis::Up) * axis::Forward;
        Gizmos::DrawLine(to, to + stroke * HeadLength, color);
    }
}

void DrawSphereCast(Vec3 from, Vec3 to, float radius, Color color) {
    Gizmos::DrawWireSphere(from, radius, color);
    Gizmos::DrawWireSphere(to, radius, color);
    DrawArrow(from, to, color);
}

void DrawBoxCast(Vec3 from, Vec3 to, Vec3 size, Quat rotation, Color color) {
    DrawCube(true, from, size, rotation, color);
    DrawCube(true, to, size, rotation, color);
    DrawArrow(from, to, color);
}

void DrawCube(bool wireframe, Vec3 position, Vec3 size, Quat rotation, Color color) {
    Gizmos::DrawWireCube(position, size, color, rotation);
    if (wireframe) return;
    // A box 10 wide gets inner ones of 8, 6, 4 and 2 about the same centre.
    for (const float share : {0.8f, 0.6f, 0.4f, 0.2f}) Gizmos::DrawWireCube(position, size * share, color, rotation);
}

}  // namespace NQExtension::GizmosExtensionKVT
