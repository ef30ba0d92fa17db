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
#include "engine/ui/Label.h"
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

Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, normal) > 1e-12f) {
        const Vec3 onPlane = point - normal * (glm::dot(point - a, normal) / glm::dot(normal, normal));
        const auto isInside = [&](Vec3 from, Vec3 to) {
            return glm::dot(glm::cross(to - from, onPlane - from), normal) >= 0;
        };
        if (isInside(a, b) && isInside(b, c) && isInside(c, a)) return onPlane;
    }
    const auto onEdge = [&](Vec3 from, Vec3 to) {
        const Vec3 along = to - from;
        const float t = glm::dot(along, along) > 0
                            ? glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f)
                            : 0;
        return from + along * t;
    };
    Vec3 nearest = onEdge(a, b);
    for (const Vec3& other : {onEdge(b, c), onEdge(c, a)}) {
        if (glm::distance(point, other) < glm::distance(point, nearest)) nearest = other;
    }
    return nearest;
}

/// How near the point comes to the surface of the model, triangle by triangle.
float GapToModel(const WorkerKVT& worker, Vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& renderer : worker.Object().Find("Body")->GetComponentsInChildren<MeshRenderer>()) {
        const Mat4 toWorld = renderer->Object().WorldMatrix();
        for (const Mesh& mesh : renderer->Model()->Meshes()) {
            const auto corner = [&](std::size_t i) {
                return Vec3(toWorld * Vec4(mesh.vertices[mesh.indices[i]].position, 1));
            };
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const Vec3 on = NearestOnTriangle(point, corner(i), corner(i + 1), corner(i + 2));
                nearest = glm::min(nearest, glm::distance(point, on));
            }
        }
    }
    return nearest;
}

/// Degrees below the level.
float PitchOf(const SceneObject& eye) { return glm::degrees(std::asin(-eye.Forward().y)); }

// The biggest zorblets stand in every slot, and the player backs up to each of them in turn: the camera, which wants to
// be 9 behind, goes into the zorblet and past it, and everything of it near the lens fades but its name, so that the
// player sees past. Only the walls move the camera: it keeps off the player's head, no steeper than a drag can tilt it.
TEST_F(Camera3rd, SeesPastTheZorbletsOfAFullHouse) {
    Boot();
    PlayerHouse()->UnlockSlot(100);
    Advance(2);
    const Ref<WorkerDataKVT> biggest = CurrentWorld()->Workers->Datas.back();
    std::vector<Ref<WorkerSlotKVT>> stocked;
    while (PlayerHouse()->HasAvailableSlot()) stocked.push_back(Stock(biggest));
    ASSERT_GE(stocked.size(), 8);

    const auto pivot = Scenes::Find<SimpleCharacter::TPSCameraTargetKVT>();
    const auto facing = Make("{}");
    int backedUp = 0, seenThrough = 0;
    for (const Ref<WorkerSlotKVT>& slot : stocked) {
        if (!slot->Worker()) continue;  // A rival has taken it meanwhile.
        const Vec3 zorblet = slot->Worker()->Position();
        const Vec3 away = Flat(slot->movePoint->Position() - zorblet);
        if (glm::length(away) < 0.5f) continue;
        SCOPED_TRACE(slot->Object().Path());
        Teleport(slot->movePoint->Position());
        facing->SetRotation(LookRotation(glm::normalize(away)));
        pivot->Look(facing);
        Advance(2);
        const Vec3 eye = Camera::Main()->Position();
        EXPECT_GE(glm::distance(eye, Player()->Object().Find("Head")->Position()), 1.5f);
        for (const Ref<WorkerSlotKVT>& other : stocked) {
            if (!other->Worker() || GapToModel(*other->Worker(), eye) > 1) continue;
            EXPECT_FLOAT_EQ(other->Worker()->GetComponent<Fadeable>()->Opacity(), 0.05f) << other->Object().Path();
            // However near the camera, it keeps its name.
            const auto name = other->Worker()->inforBar->Object().Find("Name")->GetComponent<Label>();
            EXPECT_FLOAT_EQ(name->Fade(glm::distance(eye, name->Object().Position())), 1) << other->Object().Path();
            ++seenThrough;
        }
        EXPECT_LE(PitchOf(Camera::Main()->Object()), pivot->MaxAngleX() + 0.1f);
        // Looking out of the slot, the player sees the way ahead, not only the floor round their feet.
        const Vec3 ahead = Camera::Main()->WorldToViewport(Player()->Position() + facing->Forward() * 6.0f);
        EXPECT_LT(ahead.y, 1);
        ++backedUp;
    }
    EXPECT_GE(backedUp, 8);
    EXPECT_GE(seenThrough, 4) << "the camera stood by the zorblets it backed up to";
}

// At a slot, facing its small zorblet, the player stands right by it: it is not in the way, and its name stays
// readable.
TEST_F(Camera3rd, TheZorbletOfTheSlotThePlayerStandsAtStaysWhole) {
    Boot();
    const auto pivot = Scenes::Find<SimpleCharacter::TPSCameraTargetKVT>();
    const auto facing = Make("{}");
    const Ref<WorkerSlotKVT> slot = Stock(CurrentWorld()->Workers->Datas.front());
    // Right against it, where a walk to its buttons ends.
    const Vec3 zorblet = slot->Worker()->Position();
    const Vec3 edge = zorblet + glm::normalize(Flat(slot->movePoint->Position() - zorblet)) * 0.4f;
    Teleport(edge);
    // Looking down at it, as a player does from behind.
    facing->SetRotation(LookRotation(glm::normalize(Flat(zorblet - edge)) - axis::Up * 0.6f));
    pivot->Look(facing);
    Advance(1);
    EXPECT_FLOAT_EQ(slot->Worker()->GetComponent<Fadeable>()->Opacity(), 1);
    EXPECT_FLOAT_EQ(slot->Worker()->inforBar->Object().Find("Name")->GetComponent<Label>()->seeThrough, 1);
}

// The player stands 4 from each thing with its back to it, looking level, so that the camera 9 behind, or as far as
// the walls let it, sees it past it. A zorblet, the biggest of all, fades further, and its name stays readable.
TEST_F(Camera3rd, WhatStandsBetweenItAndThePlayerFadesWhileItDoes) {
    Boot();
    const auto pivot = Scenes::Find<SimpleCharacter::TPSCameraTargetKVT>();
    const auto facing = Make("{}");
    const Ref<WorkerSlotKVT> slot = Stock(CurrentWorld()->Workers->Datas.back());
    const Ref<WorkerKVT> zorblet = slot->Worker();
    struct Thing {
        Ref<SceneObject> object;
        Vec3 away;
        float faded;
    };
    const std::initializer_list<Thing> things = {
        {&zorblet->Object(), glm::normalize(Flat(slot->movePoint->Position() - zorblet->Position())), 0.05f},
        {Scenes::FindObject("Valley/Common/Look/Sign1"), -axis::Forward, 0.3f},
        {&Scenes::Find<LuckyBlockKVT>()->Object(), -axis::Forward, 0.3f}};
    for (const auto& [thing, away, faded] : things) {
        ASSERT_TRUE(thing);
        SCOPED_TRACE(thing->Path());
        Teleport(thing->Position() + away * 4.0f);
        facing->SetRotation(LookRotation(away));
        pivot->Look(facing);
        Advance(0.5);
        EXPECT_FLOAT_EQ(thing->GetComponent<Fadeable>()->Opacity(), faded);
        EXPECT_FLOAT_EQ(Player()->GetComponent<Fadeable>()->Opacity(), 1);
        if (thing != &zorblet->Object()) continue;
        for (const char* line : {"Name", "Rarity", "Income"}) {
            EXPECT_FLOAT_EQ(zorblet->inforBar->Object().Find(line)->GetComponent<Label>()->seeThrough, 1) << line;
        }
    }
}

}  // namespace
