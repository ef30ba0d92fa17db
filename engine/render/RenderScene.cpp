/*
 * Keeps the enabled renderers in a list and passes on those that a view wants. Each renderer
 * stores its own slot, so Remove needs no search. Prepare sets the levels of detail and merges
 * waiting scenery, which takes renderers out of this list.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/DrawList.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderScene::Add(Renderer& renderer) {
    renderer.sceneSlot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer.sceneSlot < 0) return;
    // The last renderer fills the gap, so the order changes: removing A from A, B, C leaves C, B.
    renderers.back()->sceneSlot = renderer.sceneSlot;
    renderers[renderer.sceneSlot] = renderers.back();
    renderers.pop_back();
    // Must come last, as the renderer moved above may be this same one.
    renderer.sceneSlot = -1;
}

void RenderScene::Prepare(Vec3 cameraPosition) {
    for (LodGroup* group : lodGroups) group->ShowLevelFor(cameraPosition);
    scenery.MergeWaiting(*this);
}

void RenderScene::Collect(DrawList& list) {
    scenery.Collect(list);
    for (Renderer* renderer : renderers) {
        const Layer layer = renderer->Object().Layer();
        if (renderer->lod == Renderer::Lod::Hidden || !list.View().layers.Contains(layer)) continue;
        if (list.IsForShadows() && !renderer->CastsShadows()) continue;
        if (list.Wants(layer, renderer->WorldBounds(), renderer->drawDistance)) renderer->Submit(list);
    }
}

}  // namespace engine
