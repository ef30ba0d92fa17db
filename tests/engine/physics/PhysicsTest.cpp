/*
 * Checks casts, overlaps, gaps and trigger callbacks against small scenes built in code or from
 * JSON. The query tests change colliders and ask Physics again at once, while destruction and
 * trigger callbacks are looked at after Step has run. Expected distances follow from the geometry
 * of the blocks, so moving a block means working its numbers out again.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerSensor.h"
#include "tests/support/Blocks.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, CastsMeasureEveryShapeAgainstEveryCollider) {
    // The number is how far the near surface lies beyond z 100. The sphere's radius of 0.5 takes
    // the largest scale, 4, which gives 110 - 2 - 100 = 8; the turned box brings its X scale of 6
    // onto Z, which gives 110 - 3 - 100 = 7.
    const std::pair<const char*, float> targets[] = {
        {R"({"position": [100, 0, 110], "components": {"BoxCollider": {"size": [200, 50, 2]}}})", 9},
        {R"({"position": [100, 0, 110], "scale": [1, 4, 1], "components": {"SphereCollider": {}}})", 8},
        {R"({"position": [100, 0, 110], "components": {"CapsuleCollider": {"center": [0, 0.5, 1]}}})", 10.5f},
        {R"({"position": [100, 0, 110], "rotation": [0, 90, 0], "scale": [6, 1, 1], "components": {"BoxCollider": {}}})",
         7},
    };
    const Vec3 from{100, 0, 100};
    // The number is how far the shape reaches ahead of its centre, so a cast travels surface -
    // front: 9 - 1.25 = 7.75 for the lengthwise capsule against the first box. Box takes half
    // extents.
    const std::pair<Shape, float> shapes[] = {
        {Shape::Sphere(from, 0), 0},
        {Shape::Sphere(from, 0.5f), 0.5f},
        {Shape::Capsule(from - axis::Up, from + axis::Up, 0.25f), 0.25f},
        {Shape::Capsule(from - axis::Forward, from + axis::Forward, 0.25f), 1.25f},
        {Shape::Box(from, {1, 1, 2}), 2},
    };
    for (const auto& [json, surface] : targets) {
        const auto target = Make(json);
        for (const auto& [shape, front] : shapes) {
            SCOPED_TRACE(testing::Message() << json << " by a shape reaching " << front);
            // The direction has length 3, yet distances are expected in world units, so they must
            // not be scaled by it.
            const auto hit = Physics::Cast(shape, {0, 0, 3}, 20);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, target->GetComponent<Collider>());
            EXPECT_NEAR(hit->distance, surface - front, 0.002f);
            EXPECT_NEAR(hit->point.z, 100 + surface, 0.002f);
            EXPECT_NEAR(hit->normal.z, -1, 0.001f);
            EXPECT_FALSE(Physics::Cast(shape, axis::Forward, surface - front - 0.01f));
        }
        // Left active, this target would stand in the way of the next one at the same place.
        target->SetActive(false);
    }
}

TEST_F(PhysicsTest, ACastTakesTheNearestThatItsFilterSeesAndIgnoresWhatItStartsIn) {
    const auto far = AddBlock({-1, -1, 8}, {1, 1, 9});
    const auto wall = AddBlock({-1, -1, 5}, {1, 1, 6});
    const auto trigger = AddBlock({-1, -1, 2}, {1, 1, 3});
    // This block encloses the ray's origin and must not be reported.
    AddBlock({-1, -1, -1}, {1, 1, 1});
    trigger->SetTrigger(true);
    const auto first = [](QueryFilter filter) { return Physics::Raycast({}, axis::Forward, 10, filter)->collider; };

    EXPECT_EQ(first({}), trigger);
    EXPECT_EQ(first({LayerMask::All(), Triggers::Ignore}), wall);
    far->Object().SetLayer(Layer::Named("Wall"));
    EXPECT_EQ(first(LayerMask::Of({"Wall"})), far);
    EXPECT_FALSE(Physics::Raycast({}, Vec3(0), 10));
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeWithinTheFrame) {
    const auto parent = SceneObject::Create("Parent");
    const auto block = AddBlock({-1, -1, -1}, {1, 1, 1}, parent);
    const auto isAt = [](float x) { return Physics::OverlapsAny(Shape::Sphere({x, 0, 0}, 0.1f)); };
    EXPECT_TRUE(isAt(0));

    // No Step runs from here until Destroy, so the queries themselves must notice each move, size
    // and scale. Around x 20 a width of 10 reaches 25, and 30 once the parent doubles it, so 24
    // and then 29 lie inside.
    parent->SetPosition({20, 0, 0});
    EXPECT_FALSE(isAt(0));
    EXPECT_TRUE(isAt(20));
    block->SetSize({10, 1, 1});
    EXPECT_TRUE(isAt(24));
    parent->SetLocalScale(Vec3(0));
    EXPECT_FALSE(isAt(20));
    parent->SetLocalScale(Vec3(2));
    EXPECT_TRUE(isAt(29));
    block->SetEnabled(false);
    EXPECT_FALSE(isAt(20));
    parent->SetPosition({});
    block->SetEnabled(true);
    EXPECT_TRUE(isAt(0));

    parent->SetPosition({1, 0, 0});
    parent->Destroy();
    Step();
    EXPECT_FALSE(isAt(0));
}

TEST_F(PhysicsTest, OverlapsComeOldestFirstAndFollowTheTrueShape) {
    std::vector<Ref<Collider>> row;
    // Block i spans -i to -i + 0.5. The capsule below covers -102.2 to -99.8, so it meets blocks
    // 100 to 102 and misses 103, which ends at -102.5. Switching block 100 off and on must not
    // cost it its place in the order.
    for (int i = 0; i < 300; ++i) row.emplace_back(AddBlock({-i, 0, 0}, {-i + 0.5f, 1, 1}));
    row[100]->SetEnabled(false);
    row[100]->SetEnabled(true);
    EXPECT_THAT(Physics::Overlap(Shape::Capsule({-102, 0, 0}, {-100, 0, 0}, 0.2f)),
                ElementsAre(row[100], row[101], row[102]));

    AddRamp({0, 0, 50}, 45, 10, 4);
    EXPECT_FALSE(Physics::OverlapsAny(Shape::Box({0, 8, 52}, Vec3(1))));
    EXPECT_TRUE(Physics::OverlapsAny(Shape::Box({0, 6.9f, 55}, Vec3(1))));
}

TEST_F(PhysicsTest, TheQuickTestForTouchingAgreesWithTheGap) {
    const auto anyShape = [] {
        const Vec3 at = Random::InsideUnitSphere() * 2.5f;
        if (Random::Value() < 0.5f) return Shape::Capsule(at, at + Random::InsideUnitSphere() * 4.0f, 0.3f);
        return Shape::Box(at, Random::InsideUnitSphere() * 3.0f, FromEuler(Random::InsideUnitSphere() * 180.0f));
    };
    for (int i = 0; i < 2000; ++i) {
        const Shape a = anyShape();
        const Shape b = anyShape();
        // The width is negative where the shapes overlap. Pairs within 0.001 of touching are
        // skipped, as rounding may put the two methods on different sides there.
        const float width = GapBetween(a, b).width;
        if (std::abs(width) > 0.001f) ASSERT_EQ(AreTouching(a, b), width < 0) << "pair " << i << ", gap " << width;
    }
}

struct TriggerDiary : Component {
    void OnTriggerEnter(Collider& other) override { entries.push_back("+" + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { entries.push_back("-" + other.Object().Name()); }

    std::vector<std::string> entries;
};

TEST_F(PhysicsTest, ASensorTellsBothSidesOnceOfEachEnterAndExit) {
    const auto addZone = [](const char* name, float x) {
        const auto zone = AddBlock({x - 2, -2, -2}, {x + 2, 2, 2});
        zone->SetTrigger(true);
        zone->Object().SetName(name);
        return zone;
    };
    const auto zoneDiary = addZone("A", 0)->Object().AddComponent<TriggerDiary>();
    const auto b = addZone("B", 10);
    AddBlock({-50, -1, -50}, {50, 0, 50});
    const auto bot = Make(R"({"components": {"CapsuleCollider": {"isTrigger": true}, "TriggerSensor": {}}})");
    bot->SetName("Bot");
    const auto diary = bot->AddComponent<TriggerDiary>();

    // Three steps inside A must give a single +A, and switching B off and on gives -B and +B.
    // Destroying B afterwards adds no entry, and neither does the solid floor.
    Step(3);
    bot->SetPosition({10, 0, 0});
    Step(3);
    b->SetEnabled(false);
    Step();
    b->SetEnabled(true);
    Step();
    b->Object().Destroy();
    Step(3);

    EXPECT_THAT(diary->entries, ElementsAre("+A", "-A", "+B", "-B", "+B"));
    EXPECT_THAT(zoneDiary->entries, ElementsAre("+Bot", "-Bot"));
}

}  // namespace
