/*
 * Plays a whole press on one object, with no test whether a finger could reach it.
 */
#include "engine/ui/Handlers.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Handlers::Tap(Ref<SceneObject> object) {
    const Ref<RectTransform> rect = object ? object->GetComponent<RectTransform>() : nullptr;
    const Vec2 middle = rect ? rect->ScreenRect().Center() : Vec2(0);
    const PointerEvent event{.position = middle, .pressPosition = middle};
    // Each round looks for the handlers again, so one that gets disabled on the way misses the
    // rest.
    ForEach<IPressHandler>(object, [&](IPressHandler& handler) { handler.OnPointerDown(event); });
    ForEach<IPressHandler>(object, [&](IPressHandler& handler) { handler.OnPointerUp(event); });
    ForEach<IPressHandler>(object, [&](IPressHandler& handler) { handler.OnPointerClick(event); });
}

}  // namespace engine
