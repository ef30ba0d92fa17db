#include "foundation/gui/TransformFollowerManagerKVT.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/PoolObjectsKVT.h"
#include "foundation/gui/UIFollowPointKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<TransformFollowerManagerKVT, BasicFPKVT> classes;

namespace {

/// Pixels. A move that lines an edge up with another's leaves the two a rounding apart or overlapping, which is
/// touching all the same; counted as meeting, it would send a follower the longer way for a frame.
constexpr float Hair = 0.01f;

Rect Around(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

}  // namespace

void TransformFollowerManagerKVT::Describe(Fields<TransformFollowerManagerKVT>& fields) {
    fields.Add("worldFollowerParent", &TransformFollowerManagerKVT::worldFollowerParent)
        .Add("mainCavas", &TransformFollowerManagerKVT::mainCavas)
        .Add("_mCamera", &TransformFollowerManagerKVT::_mCamera);
    fields.Add("buttonBerth", &TransformFollowerManagerKVT::buttonBerth)
        .Add("signReach", &TransformFollowerManagerKVT::signReach)
        .Add("groupReach", &TransformFollowerManagerKVT::groupReach);
}

Ref<TransformFollowerUIKVT> TransformFollowerManagerKVT::SpawnFollower(Ref<TransformFollowerUIKVT> prefab,
                                                                       Ref<SceneObject> target) {
    const auto follower = PoolObjectsKVT::Ins()->Spawn(prefab, worldFollowerParent->Object());
    follower->SetFollowTarget(target).SetParent(worldFollowerParent).ResetTransform().ResetPos();
    return follower;
}

Vec2 TransformFollowerManagerKVT::GetAnchorPos(Ref<RectTransform> parent, Vec3 position) {
    TryGetCamera();
    const Vec3 onScreen = _mCamera->WorldToScreen(position);
    return onScreen.z < 0 ? OffScreen : parent->ScreenToLocal(onScreen);
}

Vec3 TransformFollowerManagerKVT::GetWorldPos(Ref<RectTransform> parent, Vec3 position) {
    return parent->Position() + Vec3(GetAnchorPos(parent, position), 0);
}

void TransformFollowerManagerKVT::PlaceFollowers() {
    grouped.clear();
    placed.clear();
    for (TransformFollowerUIKVT* follower : followers) {
        if (!follower->Parent()) continue;
        follower->Follow();
        grouped.push_back(follower);
    }
    const auto isTogether = [this](const TransformFollowerUIKVT& one, const TransformFollowerUIKVT& other) {
        const std::optional<Vec3> a = one.Followed();
        const std::optional<Vec3> b = other.Followed();
        const Ref<SceneObject> parent = one.Target() ? one.Target()->Parent() : nullptr;
        return a && b && parent && other.Target() && other.Target()->Parent() == parent &&
               glm::distance(*a, *b) <= groupReach;
    };
    for (std::size_t first = 0; first < grouped.size();) {
        // Those that go with it come next, each group in the order they came.
        std::size_t end = first + 1;
        for (std::size_t i = end; i < grouped.size(); ++i) {
            const auto at = grouped.begin();
            if (isTogether(*grouped[first], *grouped[i])) std::rotate(at + end++, at + i, at + i + 1);
        }
        PlaceGroup(first, end);
        first = end;
    }
}

void TransformFollowerManagerKVT::PlaceGroup(std::size_t first, std::size_t end) {
    const std::optional<Vec3> followed = grouped[first]->Followed();
    // One whose target is gone stands where it is, in nobody's way.
    if (!followed) return;
    const float berth = buttonBerth * mainCavas->ScaleFactor();
    // Within the group each keeps clear of those before it, which is the same wherever the group stands.
    const Rect anywhere{Vec2(std::numeric_limits<float>::lowest() / 4), Vec2(std::numeric_limits<float>::max() / 2)};
    Rect area = grouped[first]->Rect()->ScreenRect();
    obstacles.assign(1, area);
    for (std::size_t i = first + 1; i < end; ++i) {
        const Rect own = grouped[i]->Rect()->ScreenRect();
        const Vec2 move = Shortest(own.Grown(berth), obstacles.size(), anywhere).value_or(Vec2(0));
        Shift(*grouped[i], own.Center(), move);
        obstacles.push_back({own.min + move, own.size});
        area = Around(area, obstacles.back());
    }
    const std::optional<Vec2> move = MoveClear(area.Grown(berth), *followed);
    for (std::size_t i = first; i < end; ++i) {
        if (!move) {
            // Where a finger on it would press a button of the interface, it is better not shown at all.
            grouped[i]->Rect()->SetAnchoredPosition(OffScreen);
        } else {
            Shift(*grouped[i], area.Center(), *move);
        }
    }
    if (move) placed.push_back({area.min + *move, area.size});
}

void TransformFollowerManagerKVT::Shift(TransformFollowerUIKVT& follower, Vec2 from, Vec2 move) {
    if (move == Vec2(0)) return;
    // Moved on the screen, and so by as much in its parent as the screen's pixels make of it.
    const RectTransform& parent = *follower.Parent();
    RectTransform& rect = *follower.Rect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + parent.ScreenToLocal(from + move) - parent.ScreenToLocal(from));
}

std::optional<Vec2> TransformFollowerManagerKVT::MoveClear(Rect area, Vec3 followed) {
    const WorldSigns& signs = Use<Interface>().worldSigns;
    const InterfaceObstacles& seen = signs.Obstacles();
    obstacles.clear();
    seen.AddControls(obstacles);
    obstacles.insert(obstacles.end(), placed.begin(), placed.end());
    const std::size_t buttons = obstacles.size();
    if (signReach > 0) signs.SignsNear(followed, signReach, obstacles);
    const std::size_t signsToo = obstacles.size();
    // The interface's other graphics count only near where it belongs: one that had to go far to keep clear of them
    // had better stand over them.
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const Rect near = area.Grown(std::max(area.size.x, area.size.y));
    seen.AddPainted(near, obstacles);
    // One behind the camera, or far to its side, is left where nobody sees it.
    if (!area.Meets(screen)) return Vec2(0);

    const Vec2 nearMin = glm::max(near.min, screen.min);
    const Rect nearOnScreen{nearMin, glm::max(glm::min(near.Max(), screen.Max()) - nearMin, 0.0f)};
    if (const auto move = Shortest(area, obstacles.size(), nearOnScreen)) return move;
    if (const auto move = Shortest(area, signsToo, screen)) return move;
    return Shortest(area, buttons, screen);
}

std::optional<Vec2> TransformFollowerManagerKVT::Shortest(const Rect& area, std::size_t count, const Rect& bounds) {
    const std::span<const Rect> inWay(obstacles.data(), count);
    const auto isClear = [&](Vec2 move) {
        const Rect moved = Rect{area.min + move, area.size}.Grown(-Hair);
        return moved.IsWithin(bounds) &&
               std::ranges::none_of(inWay, [&](const Rect& obstacle) { return moved.Meets(obstacle); });
    };
    if (isClear(Vec2(0))) return Vec2(0);
    // The shortest move that lines it up with an edge of something in the way, or of the bounds, along each axis.
    xs.assign({0, bounds.min.x - area.min.x, bounds.Max().x - area.Max().x});
    ys.assign({0, bounds.min.y - area.min.y, bounds.Max().y - area.Max().y});
    for (const Rect& obstacle : inWay) {
        xs.insert(xs.end(), {obstacle.min.x - area.Max().x, obstacle.Max().x - area.min.x});
        ys.insert(ys.end(), {obstacle.min.y - area.Max().y, obstacle.Max().y - area.min.y});
    }
    const auto shorter = [](float a, float b) { return std::abs(a) < std::abs(b); };
    std::ranges::sort(xs, shorter);
    std::ranges::sort(ys, shorter);
    std::optional<Vec2> best;
    float bestLength = std::numeric_limits<float>::max();
    for (const float x : xs) {
        if (std::abs(x) >= bestLength) break;
        for (const float y : ys) {
            const float length = glm::length(Vec2(x, y));
            if (length >= bestLength) break;
            if (isClear({x, y})) std::tie(best, bestLength) = std::pair(Vec2(x, y), length);
        }
    }
    return best;
}

void TransformFollowerManagerKVT::TryGetCamera() {
    if (_mCamera) return;
    Log::Info("Get cam");
    _mCamera = Camera::Main();
}

}  // namespace NQExtension::inline UI
