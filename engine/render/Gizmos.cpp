/*
 * Gathers debug lines from components into one shared list. `Collect` sets `isCollecting`,
 * broadcasts `OnDrawGizmos`, clears the flag and hands the lines over, leaving the list empty. The
 * shapes all end in `DrawLine`, which drops lines while the flag is off. `Collect` does not look
 * at `isShown`; that is left to its caller.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/System.h"
#include "engine/scene/Scenes.h"

namespace engine::Gizmos {
namespace {

struct Sketch : System {
    bool isShown = false;
    bool isCollecting = false;
    std::vector<Line> lines;
};

void DrawRing(Vec3 center, float radius, Vec3 normal, Color color) {
    constexpr int Steps = 24;
    const Quat step = AngleAxis(360.0f / Steps, normal);
    // Shifting the coordinates by one place gives a right angle for an axis, as (1, 0, 0) becomes
    // (0, 0, 1), but not for any slanted normal.
    Vec3 spoke = Vec3(normal.y, normal.z, normal.x) * radius;
    for (int i = 0; i < Steps; ++i, spoke = step * spoke) DrawLine(center + spoke, center + step * spoke, color);
}

}  // namespace

bool AreShown() { return Use<Sketch>().isShown; }

void SetShown(bool shown) { Use<Sketch>().isShown = shown; }

std::vector<Line> Collect() {
    Sketch& sketch = Use<Sketch>();
    sketch.isCollecting = true;
    Scenes::Broadcast([](Component& component) { component.OnDrawGizmos(); });
    sketch.isCollecting = false;
    return std::exchange(sketch.lines, {});
}

void DrawLine(Vec3 from, Vec3 to, Color color) {
    if (Sketch& sketch = Use<Sketch>(); sketch.isCollecting) sketch.lines.push_back({from, to, color});
}

void DrawWireSphere(Vec3 center, float radius, Color color) {
    for (const Vec3& normal : {axis::Right, axis::Up, axis::Forward}) DrawRing(center, radius, normal, color);
}

void DrawSphere(Vec3 center, float radius, Color color) {
    for (const Vec3& normal : {axis::Right, axis::Up, axis::Forward}) {
        // With radius 1, the ring at 75 degrees lies 0.97 from the center and has radius 0.26; at
        // 90 it would shrink to a point. Eleven rings on each of three axes make 792 lines.
        for (int degrees = -75; degrees <= 75; degrees += 15) {
            const float angle = glm::radians(static_cast<float>(degrees));
            DrawRing(center + normal * radius * glm::sin(angle), radius * glm::cos(angle), normal, color);
        }
    }
}

// Bits 0, 1 and 2 of a corner's number choose its side on X, Y and Z. Setting one clear bit leads
// to a neighbour, so each of the 12 edges is drawn once.
void DrawWireCube(Vec3 center, Vec3 size, Color color, Quat rotation) {
    const auto corner = [&](int bits) {
        return center + rotation * (size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int along : {1, 2, 4}) {
            if (!(bits & along)) DrawLine(corner(bits), corner(bits | along), color);
        }
    }
}

}  // namespace engine::Gizmos
