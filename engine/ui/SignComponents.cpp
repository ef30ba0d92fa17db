/*
 * Connects scene objects to the placing of labels in the world, which `Interface` holds as
 * `worldSigns`. The rules are handed over on enabling, while clearances and parts enter themselves
 * in its lists as bare pointers and leave them on disabling. The placing asks both for their
 * rectangle on the screen, and tells a part through `SetAlpha` how much of it may show.
 */
#include "engine/ui/SignComponents.h"

#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenProjection.h"

namespace engine {
namespace {

const Register<SignClearance, SignPart, WorldSignRules> classes;

}  // namespace

void WorldSignRules::Describe(Fields<WorldSignRules>& fields) {
    using Self = WorldSignRules;
    fields.Add("berth", &Self::berth).Add("tallestLine", &Self::tallestLine).Add("signReach", &Self::signReach);
    fields.Add("screenUnit", &Self::screenUnit).Add("placesPerSecond", &Self::placesPerSecond);
}

// The values go over by position, so their order must match the members of the rules. Disabling
// the component leaves them in force.
void WorldSignRules::OnEnable() {
    Use<Interface>().worldSigns.rules = {berth, tallestLine, signReach, screenUnit, placesPerSecond};
}

void SignClearance::Describe(Fields<SignClearance>& fields) {
    fields.Add("size", &SignClearance::size).Add("center", &SignClearance::center);
    fields.Add("ownReach", &SignClearance::ownReach);
}

std::optional<Rect> SignClearance::ScreenRect(const ScreenProjection& view) const {
    const Vec3 middle = Object().ToWorld(center);
    // The cross product with the up axis is level and square to the line of sight, so the
    // rectangle turns to the camera yet stays upright.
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
    // Walks the four edges and keeps the part ahead of the near plane: a corner that lies ahead,
    // and the point where an edge crosses the plane. With the plane at 0.1 and depths of -0.9 and
    // 1.1, the crossing is (0.1 + 0.9) / 2 = 0.5 along the edge. The depths differ whenever this
    // divides.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        if (a.z >= view.nearClip) add(a);
        if ((a.z >= view.nearClip) != (b.z >= view.nearClip)) add(glm::mix(a, b, (view.nearClip - a.z) / (b.z - a.z)));
    }
    // Without a point ahead, `min` and `max` still hold their extreme starting values and make no
    // rectangle.
    if (!isAhead) return std::nullopt;
    return Rect{min, max - min};
}

void SignClearance::OnEnable() { Use<Interface>().worldSigns.clearances.push_back(this); }
void SignClearance::OnDisable() { std::erase(Use<Interface>().worldSigns.clearances, this); }

void SignPart::Describe(Fields<SignPart>& fields) { fields.Require<SpriteRenderer>().Add("sign", &SignPart::sign); }

// The tint's alpha is kept before `SetAlpha` first scales it. Without a sign the list stays empty,
// and `ShowParts` then hides the sprite as long as there is a main camera.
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
    // Its labels are placed again before it is drawn, lest it flash over the interface.
    Use<Interface>().worldSigns.PlaceSoon();
}

void SignPart::OnDisable() { std::erase(Use<Interface>().worldSigns.parts, this); }

void SignPart::SetAlpha(float value) {
    // Works from the sprite's own alpha, so that repeated calls don't compound: 0.8 shown by half
    // gives 0.4, and shown whole gives 0.8 again.
    if (std::exchange(alpha, value) == value) return;
    sprite->SetTint(sprite->Tint().WithAlpha(tintAlpha * alpha));
}

std::optional<Rect> SignPart::ScreenRect(const ScreenProjection& view) const {
    if (!sprite->IsEnabled() || !sprite->Sprite()) return std::nullopt;
    const Quat turn = sprite->FacesCamera() ? view.facing : Object().Rotation();
    const Vec2 half = sprite->ShownSize() / 2.0f;
    const Vec3 across = turn * axis::Right * half.x;
    const Vec3 up = turn * axis::Up * half.y;
    const Vec3 middle = Object().Position();
    return view.Around(
        std::array{middle - across - up, middle + across - up, middle + across + up, middle - across + up});
}

}  // namespace engine
