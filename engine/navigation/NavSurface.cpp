/*
 * Gathers the scene's marked colliders and areas, bakes them into a mesh once per surface, and
 * hands that mesh to the rest of the engine. The shared `current` names the surface in use, and
 * both OnCreate and the first query may set it through Bake. Whichever comes second finds the work
 * done.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/BakedMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

const Register<NavSurface, NavGeometry, NavArea> classes;

Ref<NavSurface> current;

BakeInput CollectInput() {
    BakeInput input;
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>(Search::IncludeInactive)) {
        const Ref<NavGeometry> mark = collider->Object().GetComponentInParent<NavGeometry>();
        if (!mark || mark->role == NavRole::Ignored || collider->IsTrigger()) continue;
        const bool isWalkable = mark->role == NavRole::Walkable;
        input.solids.push_back({collider->WorldShape(), isWalkable});
        // Only walkable solids add their layer, so one on layer 3 adds the value 8 and an obstacle
        // adds nothing.
        if (isWalkable) input.groundLayers.bits |= 1u << collider->Object().Layer().index;
    }
    for (const Ref<NavArea>& area : Scenes::FindAll<NavArea>(Search::IncludeInactive)) {
        input.areas.push_back({area->WorldShape(), area->area});
    }
    return input;
}

}  // namespace

void NavSurface::Describe(Fields<NavSurface>& fields) {
    fields.Add("agentRadius", &NavSurface::agentRadius)
        .Add("agentHeight", &NavSurface::agentHeight)
        .Add("stepHeight", &NavSurface::stepHeight)
        .Add("slopeLimit", &NavSurface::slopeLimit)
        .Add("cellSize", &NavSurface::cellSize)
        .Add("cellHeight", &NavSurface::cellHeight)
        .Add("keepIslands", &NavSurface::keepIslands);
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

BakedMesh* NavSurface::CurrentMesh() {
    if (!current) {
        // Bake makes the surface it runs on `current`, which the return below relies on. In a
        // scene with no surface, each call searches again.
        if (const Ref<NavSurface> waiting = Scenes::Find<NavSurface>()) waiting->Bake();
    }
    return current ? current->mesh.get() : nullptr;
}

void NavSurface::OnLoaded() {
    if (cellSize <= 0 || cellHeight <= 0) throw ContentError("a cell must have a size and a height");
}

void NavSurface::OnCreate() { Bake(); }

void NavSurface::Bake() {
    // Comes before the test, so a surface that is already baked still becomes the current one. A
    // query made during the bake gets null instead of starting another.
    current = this;
    // Marked before the work is done, so a bake that fails is logged once and not tried again; the
    // mesh then stays null.
    if (std::exchange(isBaked, true)) return;

    const BakeInput input = CollectInput();
    auto polygons = BakePolygons(input, *this);
    if (!polygons) return Log::Error("{}: no NavGeometry gives any ground to walk on", Whereabouts());
    mesh = std::make_unique<BakedMesh>(std::move(polygons), input.groundLayers, stepHeight);
    if (!keepIslands) mesh->DropIslands();
}

void NavGeometry::Describe(Fields<NavGeometry>& fields) { fields.Add("role", &NavGeometry::role); }

void NavArea::Describe(Fields<NavArea>& fields) {
    fields.Add("area", &NavArea::area).Add("center", &NavArea::center).Add("size", &NavArea::size);
}

void NavArea::OnLoaded() {
    // The mask has 16 bits, so 15 is the last area that has one.
    if (area < 0 || area >= std::numeric_limits<AreaMask>::digits) throw ContentError("an area is from 0 to 15");
}

Shape NavArea::WorldShape() const {
    // A box is given by its half extents: size 4 at scale 2 reaches 4 units each way from the
    // center.
    return Shape::Box(Object().ToWorld(center), size * Object().WorldScale() * 0.5f, Object().Rotation());
}

}  // namespace engine
