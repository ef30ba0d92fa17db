/*
 * Puts models and blob shadows into a draw list, and keeps the state that lets still models be
 * merged. `Scenery` and `Paint` prepare the renderers on and below their objects at load, and
 * `OnEnable` then offers the marked ones to the render scene's scenery. A new pose, model or
 * material, or an opacity below 1, goes through `LeaveScenery`, which takes a merged renderer out
 * to be drawn by itself. World bounds are cached behind a flag that enabling and pose changes
 * raise.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

const Register<MeshRenderer, Paint, Scenery, BlobShadow> classes;

/// What reaches no higher is the ground, which has nothing below it to shade.
constexpr float GroundTop = 0.15f;
/// Clears paths and rugs that lie on the ground.
constexpr float BlobLift = 0.08f;

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Include<Renderer>().Add("model", &MeshRenderer::model).Add("tint", &MeshRenderer::tint);
    fields.Add("castShadows", &MeshRenderer::castShadows).Add("isScenery", &MeshRenderer::isScenery);
}

void MeshRenderer::SetModel(Ref<engine::Model> value) {
    model = value;
    OnPoseChanged();
}

// A tile whose top is at y = 0.1 casts none, but the same tile raised to y = 1 does.
bool MeshRenderer::CastsShadows() const { return castShadows && WorldBounds().Max().y > GroundTop; }

Bounds MeshRenderer::WorldBounds() const {
    if (std::exchange(boundsAreStale, false)) {
        bounds = (model ? model->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
    }
    return bounds;
}

void MeshRenderer::Submit(DrawList& list) {
    if (!model) return;
    const Vec3 scale = glm::abs(Object().WorldScale());
    const Fineness fineness = list.FinenessFor(WorldBounds(), std::max({scale.x, scale.y, scale.z}));
    for (std::size_t slot = 0; Mesh & mesh : model->Meshes(fineness)) {
        DrawItem& item = list.Add(mesh, MaterialAt(slot++), WorldBounds(), sortingOrder);
        item.matrix = &Object().WorldMatrix();
        item.tint = tint;
        // Mirroring reverses the winding of the triangles, so culling back faces would hide the
        // outside.
        item.twoSided |= IsMirroring(*item.matrix);
        // Shadow passes skip this, which keeps the shadow whole. A tint alpha of 0.8 at opacity
        // 0.5 gives 0.4, and a blend other than opaque is kept.
        if (opacity < 1 && !list.IsForShadows()) {
            item.tint.a *= opacity;
            if (item.blend == gpu::Blend::Opaque) item.blend = gpu::Blend::Alpha;
        }
    }
}

void MeshRenderer::SetOpacity(float value) {
    opacity = glm::clamp(value, 0.0f, 1.0f);
    // A merged batch has one look for all of its models.
    if (opacity < 1) LeaveScenery();
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    boundsAreStale = true;
    if (isScenery) Use<RenderScene>().scenery.Offer(*this);
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    Use<RenderScene>().scenery.Withdraw(*this);
}

void MeshRenderer::OnPoseChanged() {
    boundsAreStale = true;
    LeaveScenery();
}

bool MeshRenderer::CanBeMerged() const {
    return IsActiveAndEnabled() && lod == Lod::NoGroup && model && model->Meshes().size() == 1 &&
           MaterialAt(0).blend == gpu::Blend::Opaque && opacity >= 1;
}

void MeshRenderer::LeaveScenery() {
    // A negative `batch` means it is not merged, and then the flag below stays. Clearing
    // `isScenery` keeps the next `OnEnable` from offering a renderer that has left.
    if (batch < 0) return;
    isScenery = false;
    Use<RenderScene>().scenery.Withdraw(*this);
    Use<RenderScene>().Add(*this);
}

void Paint::Describe(Fields<Paint>& fields) { fields.Add("material", &Paint::material); }

void Paint::OnLoaded() {
    for (const Ref<MeshRenderer>& renderer : Object().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // Leaves out a renderer whose first slot is filled or whose nearest `Paint` is another
        // one. Further slots stay as they are.
        if (renderer->Materials().front() || renderer->Object().GetComponentInParent<Paint>() != this) continue;
        std::vector<Ref<Material>> materials = renderer->Materials();
        materials.front() = material;
        renderer->SetMaterials(std::move(materials));
    }
}

void Scenery::OnLoaded() {
    for (const Ref<MeshRenderer>& renderer : Object().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // `OnEnable` reads this flag, so it has to be set before then.
        renderer->isScenery = true;
    }
}

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields.Include<Renderer>().Add("radius", &BlobShadow::radius).Add("strength", &BlobShadow::strength);
}

Bounds BlobShadow::WorldBounds() const {
    const float reach = radius * glm::abs(Object().WorldScale().x);
    // Half sizes: a radius of 0.7 at scale 2 reaches 1.4 to each side.
    return {Position() + axis::Up * BlobLift, {reach, 0, reach}};
}

void BlobShadow::Submit(DrawList& list) {
    if (Quality::Level() > 0 || list.View().isStudio) return;
    const Bounds spot = WorldBounds();
    const Color shade{0.05f, 0.1f, 0.25f, strength};
    list.Stream().AddQuad(spot.center, axis::Right * spot.extents, axis::Forward * spot.extents, shade);
    list.AddStreamedSprites(MaterialAt(0), &SoftDot(), spot, sortingOrder - 1);
}

}  // namespace engine
