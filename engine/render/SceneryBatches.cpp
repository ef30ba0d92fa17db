/*
 * Merges renderers that share a square of ground, material, layer, draw distance and shadow
 * setting, so that each group is drawn as one mesh. Offered renderers wait until MergeWaiting
 * assigns them to a batch. Joining or leaving only marks the batch stale, and Collect rebuilds it
 * before its next use.
 */
#include "engine/render/SceneryBatches.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {
constexpr float SquareSide = 20;
}

void SceneryBatches::Offer(MeshRenderer& renderer) {
    // With nothing being drawn, the list would otherwise grow for ever.
    if (waiting.size() == waiting.capacity()) std::erase(waiting, nullptr);
    // The flag keeps a renderer from waiting twice.
    if (!std::exchange(renderer.isOffered, true)) waiting.emplace_back(renderer);
}

void SceneryBatches::Withdraw(MeshRenderer& renderer) {
    if (renderer.batch < 0) return;
    // Batches are never erased, even when empty, so the indices that renderers hold stay valid.
    Batch& batch = batches[std::exchange(renderer.batch, -1)];
    std::erase(batch.members, &renderer);
    batch.isStale = true;
}

void SceneryBatches::MergeWaiting(RenderScene& scene) {
    for (const Ref<MeshRenderer>& renderer : waiting) {
        if (!renderer) continue;
        // Cleared before the test, so a renderer that is turned down can be offered again.
        renderer->isOffered = false;
        if (!renderer->CanBeMerged()) continue;
        // Otherwise it would be drawn both alone and in its batch.
        scene.Remove(*renderer);
        Merge(*renderer);
    }
    waiting.clear();
}

void SceneryBatches::Merge(MeshRenderer& renderer) {
    const Vec3 center = renderer.WorldBounds().center;
    // Rounding down keeps squares equal on both sides of zero: x = -5 is in square -1, x = 45 in
    // square 2.
    const Key key{glm::floor(Vec2(center.x, center.z) / SquareSide), &renderer.MaterialAt(0), renderer.Object().Layer(),
                  renderer.drawDistance, renderer.CastsShadows()};
    auto batch = std::ranges::find(batches, key, &Batch::key);
    if (batch == batches.end()) batch = batches.insert(batch, Batch{.key = key});
    batch->members.push_back(&renderer);
    batch->isStale = true;
    renderer.batch = static_cast<int>(batch - batches.begin());
}

void SceneryBatches::Batch::Rebuild() {
    fine = {};
    coarse = {};
    for (const MeshRenderer* member : members) {
        if (!member->Model()) continue;
        // A model that is much enlarged would show its corners.
        const bool isEnlarged = glm::length(member->Object().WorldScale()) > 3;
        const auto add = [member](Mesh& mesh, Fineness fineness) {
            mesh.Append(member->Model()->Meshes(fineness).front(), member->Object().WorldMatrix(), member->Tint());
        };
        add(fine, Fineness::Fine);
        // The length spans three axes: a uniform scale of 1 gives 1.73, and 2 gives 3.46, which
        // counts as enlarged.
        add(coarse, isEnlarged ? Fineness::Fine : Fineness::Coarse);
    }
    bounds = fine.Measure();
    isStale = false;
}

void SceneryBatches::Collect(DrawList& list) {
    for (Batch& batch : batches) {
        if (batch.isStale) batch.Rebuild();
        const Key& key = batch.key;
        if (batch.members.empty() || (list.IsForShadows() && !key.castsShadows)) continue;
        if (!list.Wants(key.layer, batch.bounds, key.drawDistance)) continue;
        Mesh& mesh = list.FinenessFor(batch.bounds) == Fineness::Fine ? batch.fine : batch.coarse;
        // A batch is rebuilt from its members, so its vertices are of no more use once they are uploaded.
        mesh.Uploaded();
        // Assigning a new vector releases the memory, which clear() would keep.
        mesh.vertices = std::vector<MeshVertex>();
        list.Add(mesh, key.material ? *key.material : Material::Default(), batch.bounds);
    }
}

}  // namespace engine
