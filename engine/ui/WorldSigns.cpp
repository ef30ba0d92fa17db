#include "engine/ui/WorldSigns.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

const Register<SignClearance, SignPart, WorldSignRules> classes;

/// In screen units: how far a shown sign may overlap something before it gives way, and how much room a hidden one
/// needs before it comes back. The two differ so that no sign flickers at an edge.
constexpr float Leeway = 4;
/// Real seconds after which the interface is looked at again though nothing told of a change, for what moves by
/// itself: a popup that grows as it opens, a button that dips.
constexpr double LongestUnseen = 0.5;

bool Meets(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

Rect Grown(const Rect& area, float by) { return {area.min - by, glm::max(area.size + 2 * by, 0.0f)}; }

bool IsPainted(const Graphic& graphic, float alpha) {
    const auto* label = dynamic_cast<const Label*>(&graphic);
    return graphic.IsEnabled() && alpha * graphic.Tint().a >= Graphic::Faintest && (!label || !label->Text().empty());
}

bool IsControl(const Component& component) {
    return dynamic_cast<const Control*>(&component) || dynamic_cast<const OnScreenButton*>(&component);
}

}  // namespace

struct WorldSigns::Projection {
    explicit Projection(const Camera& camera)
        : position(camera.Position()),
          facing(camera.Object().Rotation()),
          back(glm::conjugate(facing)),
          pixels(camera.PixelSize()),
          nearClip(camera.nearClip),
          orthographic(camera.orthographic) {
        const float tan = orthographic ? camera.orthographicSize : glm::tan(glm::radians(camera.fieldOfView / 2));
        halfSlope = Vec2(pixels.x / pixels.y, 1) * tan;
    }

    /// In pixels, with the distance ahead as Z.
    Vec3 ToScreen(Vec3 point) const { return FromView(back * (point - position)); }

    Vec3 FromView(Vec3 seen) const {
        const Vec2 half = orthographic ? halfSlope : halfSlope * seen.z;
        return {half.y == 0 ? Vec2(0) : (Vec2(seen) / half * 0.5f + 0.5f) * pixels, seen.z};
    }

    /// The upright box around the points; none if one of them is not ahead of the camera.
    template <std::size_t N>
    std::optional<Rect> Around(const std::array<Vec3, N>& points) const {
        Vec2 min{std::numeric_limits<float>::max()};
        Vec2 max{std::numeric_limits<float>::lowest()};
        for (const Vec3& point : points) {
            const Vec3 seen = ToScreen(point);
            if (seen.z < nearClip) return std::nullopt;
            min = glm::min(min, Vec2(seen));
            max = glm::max(max, Vec2(seen));
        }
        return Rect{min, max - min};
    }

    Vec3 position;
    Quat facing;
    Quat back;
    Vec2 pixels;
    Vec2 halfSlope{0};
    float nearClip;
    bool orthographic;
};

void WorldSignRules::Describe(Fields<WorldSignRules>& fields) {
    using Self = WorldSignRules;
    fields.Add("berth", &Self::berth).Add("tallestLine", &Self::tallestLine).Add("signReach", &Self::signReach);
    fields.Add("screenUnit", &Self::screenUnit).Add("placesPerSecond", &Self::placesPerSecond);
}

void WorldSignRules::OnEnable() {
    Use<Interface>().worldSigns.rules = {berth, tallestLine, signReach, screenUnit, placesPerSecond};
}

void SignClearance::Describe(Fields<SignClearance>& fields) {
    fields.Add("size", &SignClearance::size).Add("center", &SignClearance::center);
    fields.Add("ownReach", &SignClearance::ownReach);
}

std::optional<Rect> SignClearance::ScreenRect(const Camera& camera) const {
    const WorldSigns::Projection view(camera);
    const Vec3 middle = Object().ToWorld(center);
    const Vec3 across = Normalized(glm::cross(axis::Up, middle - view.position)) * (size.x / 2);
    const Vec3 up = axis::Up * (size.y / 2);
    std::array corners{middle - across - up, middle + across - up, middle + across + up, middle - across + up};
    for (Vec3& corner : corners) corner = view.back * (corner - view.position);
    // What lies nearer than the near plane is cut off, so that a camera over the player's head still sees the body.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    bool isAhead = false;
    const auto add = [&](Vec3 seen) {
        const Vec2 onScreen = view.FromView(seen);
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
        isAhead = true;
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        if (a.z >= view.nearClip) add(a);
        if ((a.z >= view.nearClip) != (b.z >= view.nearClip)) add(glm::mix(a, b, (view.nearClip - a.z) / (b.z - a.z)));
    }
    if (!isAhead) return std::nullopt;
    return Rect{min, max - min};
}

void SignClearance::OnEnable() { Use<Interface>().worldSigns.clearances.push_back(this); }
void SignClearance::OnDisable() { std::erase(Use<Interface>().worldSigns.clearances, this); }

void SignPart::Describe(Fields<SignPart>& fields) { fields.Require<SpriteRenderer>().Add("sign", &SignPart::sign); }

void SignPart::OnCreate() {
    sprite = GetComponent<SpriteRenderer>();
    tintAlpha = sprite->Tint().a;
    if (!sign) return;
    if (const Ref<Label> label = sign->GetComponent<Label>()) labels.push_back(label);
    for (const SceneObject* child : sign->Children()) {
        if (const Ref<Label> label = child->GetComponent<Label>()) labels.push_back(label);
    }
}

void SignPart::OnEnable() {
    Use<Interface>().worldSigns.parts.push_back(this);
    Use<Interface>().worldSigns.PlaceSoon();
}

void SignPart::OnDisable() { std::erase(Use<Interface>().worldSigns.parts, this); }

void SignPart::SetAlpha(float value) {
    if (std::exchange(alpha, value) == value) return;
    sprite->SetTint(sprite->Tint().WithAlpha(tintAlpha * alpha));
}

float WorldSigns::ScreenUnit() const {
    const Vec2 size = Screen::Size();
    if (rules.screenUnit.x <= 0 || rules.screenUnit.y <= 0) return 1;
    return std::min(size.x / rules.screenUnit.x, size.y / rules.screenUnit.y);
}

void WorldSigns::Place(const Interface& interface) {
    const double now = Time::RealNow();
    const bool isStale = !hasSeenInterface || interface.LayoutVersion() != seenVersion ||
                         Vec2(Screen::Size()) != screen || now - gatheredAt >= LongestUnseen;
    const bool isDue = std::exchange(isCalledFor, false) || rules.placesPerSecond <= 0 ||
                       now - placedAt >= 1 / rules.placesPerSecond - 1e-4;
    if (!isStale && !isDue) return;

    ++pass;
    const float seconds = pass == 1 ? 0 : static_cast<float>(now - placedAt);
    placedAt = now;
    if (const Ref<Camera> camera = Camera::Main()) {
        if (isStale) {
            FindInterface(interface, *camera);
            hasSeenInterface = true;
            seenVersion = interface.LayoutVersion();
            screen = Screen::Size();
            gatheredAt = now;
        }
        const Projection projection(*camera);
        obstacles = interfaceObstacles;
        for (const Canvas* canvas : interface.canvases) {
            if (canvas->Mode() == RenderMode::Overlay && canvas->followsWorld && &canvas->Root() == canvas) {
                AddObstaclesIn(canvas->Object(), Surroundings::Of(canvas->Object()), false, obstacles);
            }
        }
        clears.clear();
        for (const SignClearance* clearance : clearances) {
            if (const std::optional<Rect> area = clearance->ScreenRect(*camera)) {
                const float middle = clearance->Object().ToWorld(clearance->center).y;
                clears.push_back({*area, clearance->Object().Position(), middle, clearance->ownReach});
            }
        }
        FindSigns(interface, *camera, projection);
        GiveWay(seconds);
    } else {
        entries.clear();
    }
    for (Label* label : interface.worldLabels) {
        if (label->placement.pass != pass) label->placement = {.pass = label->placement.pass};
    }
    const Ref<Camera> camera = Camera::Main();
    ShowParts(camera ? std::optional<Vec3>(camera->Position()) : std::nullopt);
}

void WorldSigns::FindInterface(const Interface& interface, const Camera& camera) {
    interfaceObstacles.clear();
    controls.clear();
    for (const Canvas* canvas : interface.canvases) {
        const bool isOnScreen = canvas->Mode() == RenderMode::Overlay ||
                                (canvas->Mode() == RenderMode::Camera && canvas->ViewCamera() == &camera);
        // A canvas within another is walked by itself, as it is drawn by itself.
        if (isOnScreen && !canvas->Root().followsWorld) {
            AddObstaclesIn(canvas->Object(), Surroundings::Of(canvas->Object()), true, interfaceObstacles);
        }
    }
}

void WorldSigns::AddObstaclesIn(const SceneObject& object, const Surroundings& around, bool findsControls,
                                std::vector<Rect>& into) {
    if (around.alpha < Graphic::Faintest) return;
    const float berth = rules.berth * ScreenUnit();
    for (const auto& component : object.Components()) {
        if (findsControls && around.blocksRaycasts && component->IsEnabled() && IsControl(*component)) {
            if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
                if (const std::optional<Rect> seen = around.Cut(rect->ScreenRect())) controls.push_back(*seen);
            }
        }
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
        if (const std::optional<Rect> seen = around.Cut(area)) into.push_back(Grown(*seen, berth));
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Canvas>()) {
            AddObstaclesIn(*child, around.Entering(*child), findsControls, into);
        }
    }
}

void WorldSigns::FindSigns(const Interface& interface, const Camera& camera, const Projection& projection) {
    entries.clear();
    const float tallest = rules.tallestLine * ScreenUnit();
    const Vec3 up = projection.facing * axis::Up;
    for (Label* label : interface.worldLabels) {
        const SceneObject& object = label->Object();
        if (label->Text().empty() || label->Tint().a <= 0) continue;
        if (!camera.cullingMask.Contains(object.Layer())) continue;
        const Vec3 at = object.Position();
        const float distance = glm::distance(at, projection.position);
        if (label->Fade(distance) <= 0) continue;
        const Vec3 seen = projection.ToScreen(at);
        if (seen.z < projection.nearClip) continue;

        Mat4 pose = object.WorldMatrix();
        if (label->billboard) {
            const Quat turn = projection.facing * glm::conjugate(object.Rotation());
            pose = Compose(at - turn * at, turn, Vec3(1)) * pose;
        }
        const Rect text = label->TextRect();
        std::array<Vec3, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 corner = text.min + text.size * Vec2(i & 1, i >> 1);
            corners[i] = Vec3(pose * Vec4(corner, 0, 1));
        }
        const std::optional<Rect> area = projection.Around(corners);
        if (!area) continue;

        const Vec3 scale = glm::abs(object.WorldScale());
        const float pixelsPerMetre = glm::length(Vec2(projection.ToScreen(at + up)) - Vec2(seen));
        const float line = label->FontSize() * std::max(scale.x, scale.y) * pixelsPerMetre;
        const float shrink = label->givesWay && tallest > 0 && line > tallest ? tallest / line : 1;
        label->placement.scale = shrink;
        const Rect shrunk{Vec2(seen) + (area->min - Vec2(seen)) * shrink, area->size * shrink};
        // Paint is a sign of its own.
        entries.push_back({label, label->givesWay ? object.Parent().Get() : nullptr, at, distance, shrunk});
    }
}

void WorldSigns::GiveWay(float seconds) {
    // Labels of one parent that stand close together form one sign, which is as near as the nearest of them.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.parent; });
    groups.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        entry.group = groups.size();
        for (std::size_t j = i; j-- > 0 && entries[j].parent == entry.parent && entry.parent;) {
            if (glm::distance(entries[j].position, entry.position) <= rules.signReach) entry.group = entries[j].group;
        }
        if (entry.group == groups.size()) groups.push_back({entry.distance});
        groups[entry.group].distance = std::min(groups[entry.group].distance, entry.distance);
    }
    for (Entry& entry : entries) entry.distance = groups[entry.group].distance;
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.distance, entry.group); });

    shown.clear();
    const float leeway = Leeway * ScreenUnit();
    const Rect onScreen{Vec2(0), Vec2(Screen::Size())};
    const float step = seconds / FadeTime;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first;
        bool isClear = true;
        for (; end < entries.size() && entries[end].group == entries[first].group; ++end) {
            const SignPlacement& was = entries[end].label->placement;
            const bool wasShown = was.pass == pass - 1 && was.alpha >= 0.5f;
            const Rect area = Grown(entries[end].area, wasShown ? -leeway : leeway);
            if (!entries[end].label->givesWay) {
                isClear = isClear && IsClearOfInterface(area);
            } else {
                isClear = isClear && IsWithin(entries[end].area, onScreen) && IsClear(area, entries[end].position);
            }
        }
        for (std::size_t i = first; i < end; ++i) {
            SignPlacement& placement = entries[i].label->placement;
            const float target = isClear ? 1 : 0;
            placement.alpha = placement.pass == pass - 1 ? MoveTowards(placement.alpha, target, step) : target;
            placement.pass = pass;
            if (isClear && entries[i].label->givesWay) shown.push_back(entries[i].area);
        }
        first = end;
    }
}

void WorldSigns::ShowParts(std::optional<Vec3> eye) {
    for (SignPart* part : parts) {
        float alpha = eye ? 0 : 1;
        for (const Ref<Label>& label : part->Labels()) {
            if (!eye || label->Text().empty() || label->Tint().a <= 0) continue;
            // One that was not placed this time is out of sight, or far enough away to have faded.
            const float placed = label->placement.pass == pass ? label->placement.alpha : 1;
            alpha = std::max(alpha, placed * label->Fade(glm::distance(label->Object().Position(), *eye)));
        }
        part->SetAlpha(alpha);
    }
}

void WorldSigns::SignsNear(Vec3 point, float reach, std::vector<Rect>& areas) const {
    // With room to spare, so that the label need not give way.
    const float room = (rules.berth + 2 * Leeway) * ScreenUnit();
    for (const Entry& entry : entries) {
        const SignPlacement& placement = entry.label->placement;
        if (placement.pass == pass && entry.label->givesWay && glm::distance(entry.position, point) <= reach) {
            areas.push_back(Grown(entry.area, room));
        }
    }
}

bool WorldSigns::IsClearOfInterface(const Rect& area) const {
    return std::ranges::none_of(interfaceObstacles, [&](const Rect& other) { return Meets(area, other); });
}

bool WorldSigns::IsClear(const Rect& area, Vec3 position) const {
    const auto meets = [&](const Rect& other) { return Meets(area, other); };
    const auto isOwn = [&](const Clear& clear) {
        const float across = glm::distance(Vec2(position.x, position.z), Vec2(clear.position.x, clear.position.z));
        return position.y > clear.middle && across < clear.ownReach;
    };
    if (std::ranges::any_of(clears, [&](const Clear& clear) { return !isOwn(clear) && meets(clear.area); })) {
        return false;
    }
    return std::ranges::none_of(obstacles, meets) && std::ranges::none_of(shown, meets);
}

}  // namespace engine
