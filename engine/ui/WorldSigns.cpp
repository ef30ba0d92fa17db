/*
 * Decides which labels in the world show, how far they shrink and how they fade where something
 * matters more. `Place` runs at a limited rate: it gathers what the interface paints, then the
 * clearances, then an entry for each label in sight, which `GiveWay` groups into signs and settles
 * from the nearest on. Parts are placed against the interface and then follow their labels. The
 * pass number ties it together: a placement marked with the last pass carries on its fade, and an
 * older one starts afresh.
 */
#include "engine/ui/WorldSigns.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/SignComponents.h"

namespace engine {
namespace {

/// In screen units: how far a shown sign may overlap something before it gives way, and how much room a hidden one
/// needs before it comes back. The two differ so that no sign flickers at an edge.
constexpr float Leeway = 4;

bool MeetsAny(const Rect& area, std::span<const Rect> others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return area.Meets(other); });
}

}  // namespace

// Pixels to a screen unit, by the tighter side: a screen of 2400 by 1080 over units of 1920 by
// 1080 gives min(1.25, 1) = 1.
float WorldSigns::ScreenUnit() const {
    const Vec2 size = Screen::Size();
    if (rules.screenUnit.x <= 0 || rules.screenUnit.y <= 0) return 1;
    return std::min(size.x / rules.screenUnit.x, size.y / rules.screenUnit.y);
}

void WorldSigns::Place(const Interface& interface) {
    const double now = Time::RealNow();
    // The exchange stands first so that a call for placing is used up whatever else makes it due.
    // The small allowance keeps rounding from costing a whole frame: at 20 a second it is due from
    // 0.0499 seconds.
    const bool isDue = std::exchange(isCalledFor, false) || !comers.empty() || rules.placesPerSecond <= 0 ||
                       now - placedAt >= 1 / rules.placesPerSecond - 1e-4;
    if (!isDue) return;

    comers.clear();
    ++pass;
    const float seconds = pass == 1 ? 0 : static_cast<float>(now - placedAt);
    placedAt = now;
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        // The order matters: `GiveWay` and `PlaceParts` test against what was gathered here, and
        // `GiveWay` needs the clearances and entries as well.
        seen.Gather(interface, *camera);
        const ScreenProjection view(*camera);
        FindClearances(view);
        FindSigns(interface, *camera, view);
        GiveWay(view, seconds);
        PlaceParts(view, seconds);
    } else {
        entries.clear();
    }
    for (Label* label : interface.worldLabels) {
        // A label left out of this pass goes back to whole and unshrunk but keeps its old pass
        // number. When it returns after a gap, it takes its target at once instead of fading from
        // a stale alpha.
        if (label->placement.pass != pass) label->placement = {.pass = label->placement.pass};
    }
    ShowParts(camera ? std::optional<Vec3>(camera->Position()) : std::nullopt);
}

void WorldSigns::FindClearances(const ScreenProjection& view) {
    clears.clear();
    for (const SignClearance* clearance : clearances) {
        if (const std::optional<Rect> area = clearance->ScreenRect(view)) {
            const float middle = clearance->Object().ToWorld(clearance->center).y;
            clears.push_back({*area, clearance->Object().Position(), middle, clearance->ownReach});
        }
    }
}

void WorldSigns::FindSigns(const Interface& interface, const Camera& camera, const ScreenProjection& view) {
    entries.clear();
    const float tallest = rules.tallestLine * ScreenUnit();
    const Vec3 up = view.facing * axis::Up;
    for (Label* label : interface.worldLabels) {
        const SceneObject& object = label->Object();
        if (label->Text().empty() || label->Tint().a <= 0) continue;
        if (!camera.cullingMask.Contains(object.Layer())) continue;
        const Vec3 at = object.Position();
        const float distance = glm::distance(at, view.position);
        if (label->Fade(distance) <= 0) continue;
        const Vec3 onScreen = view.ToScreen(at);
        if (onScreen.z < view.nearClip) continue;

        Mat4 pose = object.WorldMatrix();
        if (label->billboard) {
            // Takes the object's own rotation out and puts the camera's in. Composing it about
            // `at` keeps the label in its place while it turns.
            const Quat turn = view.facing * glm::conjugate(object.Rotation());
            pose = Compose(at - turn * at, turn, Vec3(1)) * pose;
        }
        const Rect text = label->TextRect();
        std::array<Vec3, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The two bits of `i` pick the corner: 0 is the minimum, 1 lies across from it, 2 up
            // from it, and 3 both.
            const Vec2 corner = text.min + text.size * Vec2(i & 1, i >> 1);
            corners[i] = Vec3(pose * Vec4(corner, 0, 1));
        }
        const std::optional<Rect> area = view.Around(corners);
        if (!area) continue;

        const Vec3 scale = glm::abs(object.WorldScale());
        // Projects a step of one metre along the camera's up, which gives the scale at this
        // label's distance.
        const float pixelsPerMetre = glm::length(Vec2(view.ToScreen(at + up)) - Vec2(onScreen));
        const float line = label->FontSize() * std::max(scale.x, scale.y) * pixelsPerMetre;
        const float shrink = label->givesWay && tallest > 0 && line > tallest ? tallest / line : 1;
        // Paint is a sign of its own.
        entries.push_back({.label = label,
                           .parent = label->givesWay ? object.Parent().Get() : nullptr,
                           .position = at,
                           .distance = distance,
                           .shrink = shrink,
                           .area = *area});
    }
}

void WorldSigns::ShrinkSigns(const ScreenProjection& view) {
    // A sign shrinks as one, towards its lowest line, by as much as the line that needs it most.
    for (const Entry& entry : entries) {
        Group& group = groups[entry.group];
        group.shrink = std::min(group.shrink, entry.shrink);
        if (!group.foot || entry.position.y < group.foot->y) group.foot = entry.position;
    }
    for (Entry& entry : entries) {
        const Group& group = groups[entry.group];
        SignPlacement& placement = entry.label->placement;
        placement.scale = group.shrink;
        placement.about = *group.foot;
        const Vec2 foot(view.ToScreen(*group.foot));
        // Scales the rectangle towards the foot on the screen, as `Shrunk` does in the world, so
        // the tests that follow use the size that is shown. By half about 100, a span from 80 to
        // 120 becomes 90 to 110.
        entry.area = {foot + (entry.area.min - foot) * group.shrink, entry.area.size * group.shrink};
    }
}

void WorldSigns::PlaceParts(const ScreenProjection& view, float seconds) {
    const float leeway = Leeway * ScreenUnit();
    for (SignPart* part : parts) {
        SignPlacement& placement = part->placement;
        const bool wasShown = placement.pass == pass - 1 && placement.alpha >= 0.5f;
        const std::optional<Rect> area = part->ScreenRect(view);
        // A part without a rectangle has nothing to collide with and aims for whole; its labels
        // still limit it in `ShowParts`.
        const float target = !area || IsClearOfInterface(area->Grown(wasShown ? -leeway : leeway)) ? 1 : 0;
        placement.alpha =
            placement.pass == pass - 1 ? MoveTowards(placement.alpha, target, seconds / FadeTime) : target;
        placement.pass = pass;
    }
}

void WorldSigns::GiveWay(const ScreenProjection& view, float seconds) {
    // Labels of one parent that stand close together form one sign, which is as near as the nearest of them.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.parent; });
    groups.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        entry.group = groups.size();
        // Sorting put siblings side by side, so looking back stops at the first other parent. The
        // earliest sibling within reach gives its group: with a reach of 1, lines at 0, 1 and 2
        // metres met in that order form one sign. An entry without a parent stays alone.
        for (std::size_t j = i; entry.parent && j > 0 && entries[j - 1].parent == entry.parent; --j) {
            const Entry& other = entries[j - 1];
            if (glm::distance(other.position, entry.position) <= rules.signReach) entry.group = other.group;
        }
        if (entry.group == groups.size()) groups.push_back({.distance = entry.distance});
        groups[entry.group].distance = std::min(groups[entry.group].distance, entry.distance);
    }
    ShrinkSigns(view);
    for (Entry& entry : entries) entry.signDistance = groups[entry.group].distance;
    // The nearest sign chooses first and takes its room from those behind. The group breaks ties
    // in distance, as the loop below needs the lines of a sign next to each other.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.signDistance, entry.group); });

    shown.clear();
    const float step = seconds / FadeTime;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first;
        bool isClear = true;
        // One blocked line hides the whole sign. All its lines are tested before any joins
        // `shown`, or they would block one another, and before their placements are overwritten,
        // which `IsEntryClear` still reads.
        for (; end < entries.size() && entries[end].group == entries[first].group; ++end) {
            isClear = isClear && IsEntryClear(entries[end]);
        }
        for (std::size_t i = first; i < end; ++i) {
            Label* const label = entries[i].label;
            SignPlacement& placement = label->placement;
            const float target = isClear ? 1 : 0;
            placement.alpha = placement.pass == pass - 1 ? MoveTowards(placement.alpha, target, step) : target;
            placement.pass = pass;
            // A sign claims its room as soon as it is clear, even while it is still fading in.
            // Labels that don't give way claim none.
            if (isClear && label->givesWay) shown.push_back(entries[i].area);
        }
        first = end;
    }
}

bool WorldSigns::IsEntryClear(const Entry& entry) const {
    const float leeway = Leeway * ScreenUnit();
    const SignPlacement& was = entry.label->placement;
    const bool wasShown = was.pass == pass - 1 && was.alpha >= 0.5f;
    // At a screen unit of 2, a shown label is tested 8 pixels smaller on each side and a hidden
    // one 8 larger. Having shown means at least half alpha in the last pass.
    const Rect area = entry.area.Grown(wasShown ? -leeway : leeway);
    if (!entry.label->givesWay) return IsClearOfInterface(area);
    const Rect onScreen{Vec2(0), Vec2(Screen::Size())};
    // The edge of the screen is tested without leeway: a sign that is partly off it gives way.
    return entry.area.IsWithin(onScreen) && IsClear(area, entry.position);
}

void WorldSigns::ShowParts(std::optional<Vec3> eye) {
    for (SignPart* part : parts) {
        float alpha = eye ? 0 : 1;
        for (const Ref<Label>& label : part->Labels()) {
            if (!eye || label->Text().empty() || label->Tint().a <= 0) continue;
            // One that was not placed this time is out of sight, or far enough away to have faded.
            const float placed = label->placement.pass == pass ? label->placement.alpha : 1;
            // The most visible label counts, by its placement and its fade with distance. With
            // labels at 0.3 and 0.7 and the part's own placement at 0.5, the part shows at 0.5.
            // Without a camera it shows whole.
            alpha = std::max(alpha, placed * label->Fade(glm::distance(label->Object().Position(), *eye)));
        }
        part->SetAlpha(eye ? std::min(alpha, part->placement.alpha) : alpha);
    }
}

// Answers from the entries of the latest pass, and adds to `areas` without clearing it. Labels
// that don't give way are left out.
void WorldSigns::SignsNear(Vec3 point, float reach, std::vector<Rect>& areas) const {
    // With room to spare, so that the label need not give way.
    const float room = (rules.berth + 2 * Leeway) * ScreenUnit();
    for (const Entry& entry : entries) {
        if (entry.label->placement.pass != pass || !entry.label->givesWay) continue;
        if (glm::distance(entry.position, point) <= reach) areas.push_back(entry.area.Grown(room));
    }
}

bool WorldSigns::IsClearOfInterface(const Rect& area) const {
    return !MeetsAny(area.Grown(rules.berth * ScreenUnit()), seen.Painted());
}

bool WorldSigns::IsClear(const Rect& area, Vec3 position) const {
    // A clearance's own labels stand above its middle and within its reach, measured across the
    // ground without height. They may overlap that clearance, but are still tested against the
    // others.
    const auto isOwn = [&](const Clear& clear) {
        const float across = glm::distance(Vec2(position.x, position.z), Vec2(clear.position.x, clear.position.z));
        return position.y > clear.middle && across < clear.ownReach;
    };
    if (std::ranges::any_of(clears, [&](const Clear& clear) { return !isOwn(clear) && area.Meets(clear.area); })) {
        return false;
    }
    // The berth is kept from the interface and from what is drawn over the world. Clearances and
    // signs already shown are tested with the plain area, so signs may stand closer to each other
    // than to the interface.
    const Rect wide = area.Grown(rules.berth * ScreenUnit());
    return !MeetsAny(wide, seen.Painted()) && !MeetsAny(wide, seen.OverTheWorld()) && !MeetsAny(area, shown);
}

}  // namespace engine
