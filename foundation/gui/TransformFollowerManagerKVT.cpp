#include "foundation/gui/TransformFollowerManagerKVT.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/PoolObjectsKVT.h"
#include "foundation/gui/UIFollowPointKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<TransformFollowerManagerKVT, BasicFPKVT> classes;

void TransformFollowerManagerKVT::Describe(Fields<TransformFollowerManagerKVT>& fields) {
    fields.Add("worldFollowerParent", &TransformFollowerManagerKVT::worldFollowerParent)
        .Add("mainCavas", &TransformFollowerManagerKVT::mainCavas)
        .Add("_mCamera", &TransformFollowerManagerKVT::_mCamera);
    fields.Add("buttonBerth", &TransformFollowerManagerKVT::buttonBerth)
        .Add("signReach", &TransformFollowerManagerKVT::signReach);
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

std::optional<Vec2> TransformFollowerManagerKVT::WayClear(Rect area, Vec3 followed) {
    if (placedIn != Time::Frame()) {
        placedIn = Time::Frame();
        placed.clear();
    }
    const float berth = buttonBerth * mainCavas->ScaleFactor();
    const std::optional<Vec2> move = MoveClear({area.min - berth, area.size + 2 * berth}, followed);
    if (move) placed.push_back({area.min + *move, area.size});
    return move;
}

std::optional<Vec2> TransformFollowerManagerKVT::MoveClear(Rect area, Vec3 followed) {
    const WorldSigns& signs = Use<Interface>().worldSigns;
    obstacles.clear();
    signs.Obstacles().AddControls(obstacles);
    obstacles.insert(obstacles.end(), placed.begin(), placed.end());
    const std::size_t buttons = obstacles.size();
    if (signReach > 0) signs.SignsNear(followed, signReach, obstacles);
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const auto meets = [](const Rect& a, const Rect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
    };
    const auto isClear = [&](Vec2 move, std::size_t count) {
        const Rect moved{area.min + move, area.size};
        if (moved.min.x < screen.min.x || moved.min.y < screen.min.y || moved.Max().x > screen.Max().x ||
            moved.Max().y > screen.Max().y) {
            return false;
        }
        return std::none_of(obstacles.begin(), obstacles.begin() + static_cast<std::ptrdiff_t>(count),
                            [&](const Rect& obstacle) { return meets(moved, obstacle); });
    };
    // One behind the camera, or far to its side, is left where nobody sees it.
    if (!meets(area, screen) || isClear(Vec2(0), obstacles.size())) return Vec2(0);

    // The shortest move that lines it up with an edge of something in the way, or of the screen, along each axis.
    xs.assign({0, screen.min.x - area.min.x, screen.Max().x - area.Max().x});
    ys.assign({0, screen.min.y - area.min.y, screen.Max().y - area.Max().y});
    for (const Rect& obstacle : obstacles) {
        xs.insert(xs.end(), {obstacle.min.x - area.Max().x, obstacle.Max().x - area.min.x});
        ys.insert(ys.end(), {obstacle.min.y - area.Max().y, obstacle.Max().y - area.min.y});
    }
    const auto shorter = [](float a, float b) { return std::abs(a) < std::abs(b); };
    std::ranges::sort(xs, shorter);
    std::ranges::sort(ys, shorter);
    for (const std::size_t count : {obstacles.size(), buttons}) {
        std::optional<Vec2> best;
        float bestLength = std::numeric_limits<float>::max();
        for (const float x : xs) {
            if (std::abs(x) >= bestLength) break;
            for (const float y : ys) {
                const float length = glm::length(Vec2(x, y));
                if (length >= bestLength) break;
                if (isClear({x, y}, count)) std::tie(best, bestLength) = std::pair(Vec2(x, y), length);
            }
        }
        if (best) return *best;
    }
    return std::nullopt;
}

void TransformFollowerManagerKVT::TryGetCamera() {
    if (_mCamera) return;
    Log::Info("Get cam");
    _mCamera = Camera::Main();
}

}  // namespace NQExtension::inline UI
