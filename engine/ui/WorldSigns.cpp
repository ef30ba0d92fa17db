#include "engine/ui/WorldSigns.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

const Register<SignClearance> classes;

/// Fainter than this, a graphic of the interface leaves the world's labels be.
constexpr float FaintestObstacle = 0.05f;
/// How far a label keeps from the interface, in units of a screen 720 high: any nearer and it reads as a part of it.
constexpr float Berth = 14;
/// Labels of one parent that stand this close, in metres, read as one sign.
constexpr float SignReach = 2;
/// In units of a screen 720 high: how far a shown sign may overlap something before it gives way, and how much room a
/// hidden one needs before it comes back. The two differ so that no sign flickers at an edge.
constexpr float Leeway = 4;

/// Pixels to a unit of a canvas that shows the 1280 by 720 units of the interface.
float InterfaceUnit() {
    const Vec2 screen = Screen::Size();
    return std::min(screen.x / 1280, screen.y / 720);
}

bool Meets(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

Rect Grown(const Rect& area, float by) { return {area.min - by, glm::max(area.size + 2 * by, 0.0f)}; }

/// The upright box around the points; none if one of them is not ahead of the camera.
template <std::size_t N>
std::optional<Rect> Around(const Camera& camera, const std::array<Vec3, N>& points) {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const Vec3& point : points) {
        const Vec3 seen = camera.WorldToScreen(point);
        if (seen.z < camera.nearClip) return std::nullopt;
        min = glm::min(min, Vec2(seen));
        max = glm::max(max, Vec2(seen));
    }
    return Rect{min, max - min};
}

bool IsPainted(const Graphic& graphic, float alpha) {
    const auto* label = dynamic_cast<const Label*>(&graphic);
    return graphic.IsEnabled() && alpha * graphic.Tint().a >= FaintestObstacle && (!label || !label->Text().empty());
}

}  // namespace

void SignClearance::Describe(Fields<SignClearance>& fields) {
    fields.Add("size", &SignClearance::size).Add("center", &SignClearance::center);
}

std::optional<Rect> SignClearance::ScreenRect(const Camera& camera) const {
    const Vec3 middle = Object().ToWorld(center);
    const Vec3 across = Normalized(glm::cross(axis::Up, middle - camera.Position())) * (size.x / 2);
    const Vec3 up = axis::Up * (size.y / 2);
    return Around(camera,
                  std::array{middle - across - up, middle + across - up, middle - across + up, middle + across + up});
}

void SignClearance::OnEnable() { Use<Interface>().worldSigns.clearances.push_back(this); }
void SignClearance::OnDisable() { std::erase(Use<Interface>().worldSigns.clearances, this); }

void WorldSigns::Place(const Interface& interface) {
    ++pass;
    if (const Ref<Camera> camera = Camera::Main()) {
        FindObstacles(interface, *camera);
        FindSigns(interface, *camera);
        GiveWay();
    }
    for (Label* label : interface.labels) {
        if (label->placement.pass != pass) label->placement = {.pass = label->placement.pass};
    }
}

void WorldSigns::FindObstacles(const Interface& interface, const Camera& camera) {
    obstacles.clear();
    for (const Canvas* canvas : interface.canvases) {
        const bool isOnScreen = canvas->Mode() == RenderMode::Overlay ||
                                (canvas->Mode() == RenderMode::Camera && canvas->ViewCamera() == &camera);
        // A canvas within another is walked by itself, as it is drawn by itself.
        if (isOnScreen) AddObstaclesIn(canvas->Object(), Surroundings::Of(canvas->Object()));
    }
    for (const SignClearance* clearance : clearances) {
        if (const std::optional<Rect> area = clearance->ScreenRect(camera)) obstacles.push_back(*area);
    }
}

void WorldSigns::AddObstaclesIn(const SceneObject& object, const Surroundings& around) {
    if (around.alpha < FaintestObstacle) return;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !IsPainted(*graphic, around.alpha)) continue;
        const auto* label = dynamic_cast<const Label*>(graphic);
        const RectTransform& rect = graphic->Rectangle();
        Rect area = rect.ScreenRect();
        if (label) {
            const Rect text = label->TextRect();
            const Vec2 a = rect.LocalToScreen(text.min);
            const Vec2 b = rect.LocalToScreen(text.Max());
            area = {glm::min(a, b), glm::abs(b - a)};
        }
        if (const std::optional<Rect> seen = around.Cut(area)) {
            obstacles.push_back(Grown(*seen, Berth * InterfaceUnit()));
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Canvas>()) AddObstaclesIn(*child, around.Entering(*child));
    }
}

void WorldSigns::FindSigns(const Interface& interface, const Camera& camera) {
    entries.clear();
    const float tallest = TallestLine * InterfaceUnit();
    const Quat facing = camera.Object().Rotation();
    for (Label* label : interface.labels) {
        const SceneObject& object = label->Object();
        if (!label->givesWay || label->Text().empty() || label->Tint().a <= 0) continue;
        if (!camera.cullingMask.Contains(object.Layer()) || object.GetComponentInParent<Canvas>()) continue;
        const Vec3 at = object.Position();
        const float distance = glm::distance(at, camera.Position());
        const Vec3 seen = camera.WorldToScreen(at);
        if (label->Fade(distance) <= 0 || seen.z < camera.nearClip) continue;

        Mat4 pose = object.WorldMatrix();
        if (label->billboard) {
            const Quat turn = facing * glm::conjugate(object.Rotation());
            pose = Compose(at - turn * at, turn, Vec3(1)) * pose;
        }
        const Rect text = label->TextRect();
        std::array<Vec3, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 corner = text.min + text.size * Vec2(i & 1, i >> 1);
            corners[i] = Vec3(pose * Vec4(corner, 0, 1));
        }
        const std::optional<Rect> area = Around(camera, corners);
        if (!area) continue;

        const Vec3 scale = glm::abs(object.WorldScale());
        const float pixelsPerMetre = glm::length(Vec2(camera.WorldToScreen(at + facing * axis::Up)) - Vec2(seen));
        const float line = label->FontSize() * std::max(scale.x, scale.y) * pixelsPerMetre;
        const float shrink = line > tallest ? tallest / line : 1;
        label->placement.scale = shrink;
        const Rect shrunk{Vec2(seen) + (area->min - Vec2(seen)) * shrink, area->size * shrink};
        entries.push_back({label, object.Parent().Get(), at, distance, shrunk});
    }
}

void WorldSigns::GiveWay() {
    // Labels of one parent that stand close together form one sign, which is as near as the nearest of them.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.parent; });
    groups.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        entry.group = groups.size();
        for (std::size_t j = i; j-- > 0 && entries[j].parent == entry.parent && entry.parent;) {
            if (glm::distance(entries[j].position, entry.position) <= SignReach) entry.group = entries[j].group;
        }
        if (entry.group == groups.size()) groups.push_back({entry.distance});
        groups[entry.group].distance = std::min(groups[entry.group].distance, entry.distance);
    }
    for (Entry& entry : entries) entry.distance = groups[entry.group].distance;
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.distance, entry.group); });

    shown.clear();
    const float leeway = Leeway * InterfaceUnit();
    const float step = Time::RealDelta() / FadeTime;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first;
        bool isClear = true;
        for (; end < entries.size() && entries[end].group == entries[first].group; ++end) {
            const SignPlacement& was = entries[end].label->placement;
            const bool wasShown = was.pass == pass - 1 && was.alpha >= 0.5f;
            isClear = isClear && IsClear(Grown(entries[end].area, wasShown ? -leeway : leeway));
        }
        for (std::size_t i = first; i < end; ++i) {
            SignPlacement& placement = entries[i].label->placement;
            const float target = isClear ? 1 : 0;
            placement.alpha = placement.pass == pass - 1 ? MoveTowards(placement.alpha, target, step) : target;
            placement.pass = pass;
            if (isClear) shown.push_back(entries[i].area);
        }
        first = end;
    }
}

bool WorldSigns::IsClear(const Rect& area) const {
    const auto meets = [&](const Rect& other) { return Meets(area, other); };
    return std::ranges::none_of(obstacles, meets) && std::ranges::none_of(shown, meets);
}

}  // namespace engine
