#include <algorithm>
#include <limits>
#include <optional>

#include "controller/TPSCameraTargetKVT.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SightFade.h"
#include "game/actors/PlayerKVT.h"
#include "game/houses/WorkerHouseKVT.h"
#include "game/houses/WorkerSlotKVT.h"
#include "game/workers/ItemStorageKVT.h"
#include "game/workers/LuckyBlockKVT.h"
#include "game/workers/WorkerDataKVT.h"
#include "game/workers/WorkerKVT.h"
#include "game/world/WorldDataKVT.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

using Camera3rd = GameTest;

Bounds BodyOf(const WorkerKVT& worker) {
    std::optional<Bounds> body;
    for (const auto& renderer : worker.Object().Find("Body")->GetComponentsInChildren<MeshRenderer>()) {
        body = body ? body->Including(renderer->WorldBounds()) : renderer->WorldBounds();
    }
    return body.value();
}

/// How near the point comes to the parts of the model, each a box turned as it stands; the corners of a box along the
/// world's axes would be air.
float GapToModel(const WorkerKVT& worker, Vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& renderer : worker.Object().Find("Body")->GetComponentsInChildren<MeshRenderer>()) {
        const Bounds& local = renderer->Model()->LocalBounds();
        const SceneObject& part = renderer->Object();
        const Shape box = Shape::Box(Vec3(part.WorldMatrix() * Vec4(local.center, 1)),
                                     local.extents * part.WorldScale(), part.Rotation());
        nearest = glm::min(nearest, GapBetween(Shape::Sphere(point, 0), box).width);
    }
    return nearest;
}

/// Degrees below the level.
float PitchOf(const SceneObject& eye) { return glm::degrees(std::asin(-eye.Forward().y)); }

// The biggest zorblets stand in every slot, and the player backs up to each of them in turn: the camera, which wants to
// be 9 behind, has to stop short of the body, or the player sees into it. Rising over the body would take it steeper
// than a drag can, so it turns round the player or comes nearer instead.
TEST_F(Camera3rd, StopsShortOfTheZorbletsOfAFullHouse) {
    Boot();
    PlayerHouse()->UnlockSlot(100);
    Advance(2);
    const Ref<WorkerDataKVT> biggest = CurrentWorld()->Workers->Datas.back();
    std::vector<Ref<WorkerSlotKVT>> stocked;
    while (PlayerHouse()->HasAvailableSlot()) stocked.push_back(Stock(biggest));
    ASSERT_GE(stocked.size(), 8);

    const auto pivot = Scenes::Find<SimpleCharacter::TPSCameraTargetKVT>();
    const auto facing = Make("{}");
    int backedUp = 0;
    for (const Ref<WorkerSlotKVT>& slot : stocked) {
        if (!slot->Worker()) continue;  // A rival has taken it meanwhile.
        const Vec3 zorblet = slot->Worker()->Position();
        const Vec3 away = Flat(slot->movePoint->Position() - zorblet);
        if (glm::length(away) < 0.5f) continue;
        SCOPED_TRACE(slot->Object().Path());
        Teleport(slot->movePoint->Position());
        facing->SetRotation(LookRotation(glm::normalize(away)));
        pivot->Look(facing);
        Advance(1);
        const Vec3 eye = Camera::Main()->Position();
        for (const Ref<WorkerSlotKVT>& other : stocked) {
            if (!other->Worker()) continue;
            EXPECT_GT(GapToModel(*other->Worker(), eye), 0.1f) << other->Object().Path();
        }
        EXPECT_LE(PitchOf(Camera::Main()->Object()), pivot->MaxAngleX() + 0.1f);
        ++backedUp;
    }
    EXPECT_GE(backedUp, 8);

    // Only where it stands in a slot: on a head it is in nobody's way.
    const QueryFilter cameraOnly{LayerMask::Of({"CameraSolid"}), Triggers::Ignore};
    const auto full = std::ranges::find_if(stocked, [](const auto& slot) { return slot->Worker() != nullptr; });
    ASSERT_NE(full, stocked.end());
    EXPECT_TRUE(Physics::OverlapsAny(Shape::Sphere(BodyOf(*(*full)->Worker()).center, 0.1f), cameraOnly));
    const Ref<WorkerKVT> carried = (*full)->PopWorker();
    Player()->workerCollector->Collect(carried);
    Step();
    EXPECT_FALSE(Physics::OverlapsAny(Shape::Sphere(BodyOf(*carried).center, 0.1f), cameraOnly));
}

// The player stands 4 from each thing with its back to it, looking level, so that the camera 9 behind sees it past it.
TEST_F(Camera3rd, WhatStandsBetweenItAndThePlayerFadesWhileItDoes) {
    Boot();
    const auto pivot = Scenes::Find<SimpleCharacter::TPSCameraTargetKVT>();
    const auto facing = Make("{}");
    const auto lamp = Scenes::FindObject("Grounds/Gaps/Gap1/Lamp");  // It has no collider.
    ASSERT_TRUE(lamp);
    const std::initializer_list<std::pair<Ref<SceneObject>, Vec3>> things = {
        {lamp, glm::normalize(Flat(-lamp->Position()))},
        {Scenes::FindObject("Valley/Common/Look/Sign1"), -axis::Forward},
        {&Scenes::Find<LuckyBlockKVT>()->Object(), -axis::Forward}};
    for (const auto& [thing, away] : things) {
        ASSERT_TRUE(thing);
        SCOPED_TRACE(thing->Path());
        Teleport(thing->Position() + away * 4.0f);
        facing->SetRotation(LookRotation(away));
        pivot->Look(facing);
        Advance(0.5);
        EXPECT_FLOAT_EQ(thing->GetComponent<Fadeable>()->Opacity(), 0.3f);
        EXPECT_FLOAT_EQ(Player()->GetComponent<Fadeable>()->Opacity(), 1);
    }
}

}  // namespace
