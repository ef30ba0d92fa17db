/*
 * Works out what an object inherits by recursing to the root and entering each object on the way
 * back down. Alphas multiply, and a single group that blocks no raycasts settles it for all below.
 */
#include "engine/ui/Surroundings.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Surroundings Surroundings::Of(const SceneObject& object) {
    return (object.Parent() ? Of(*object.Parent()) : Surroundings{}).Entering(object);
}

Surroundings Surroundings::Entering(const SceneObject& child) const {
    Surroundings inner = *this;
    if (const Ref<CanvasGroup> group = child.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        inner.alpha *= group->Alpha();
        inner.blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
    }
    if (const Ref<RectClip> rim = child.GetComponent<RectClip>(); rim && rim->IsEnabled()) {
        // A clip that leaves nothing becomes an empty rectangle, since no value would mean no clip
        // and open the whole screen again.
        inner.clip = Cut(child.GetComponent<RectTransform>()->ScreenRect()).value_or(Rect{});
    }
    return inner;
}

std::optional<Rect> Surroundings::Cut(Rect area) const {
    const Rect limit = clip.value_or(Rect{Vec2(0), Screen::Size()});
    const Vec2 min = glm::max(area.min, limit.min);
    const Vec2 max = glm::min(area.Max(), limit.Max());
    if (max.x <= min.x || max.y <= min.y) return std::nullopt;
    return Rect{min, max - min};
}

}  // namespace engine
