/*
 * Checks models by the geometry they yield, sprites by their sizes and border, and the camera by
 * points whose projection is known. The model tests write parts as JSON, build an asset from them
 * and inspect its meshes, whose signed volume shows gaps and flipped faces in a single number. A
 * refused model is judged by its empty reference and by the one error it leaves.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ModelTest : public EngineTest {
protected:
    Ref<Model> ModelOf(std::string_view part) {
        return MakeAsset<Model>(fmt::format(R"({{"class": "Model", "parts": [{}]}})", part));
    }
};

/// Comes out right only for a closed surface whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift moves the mesh off the origin, since a face whose plane passes through the
        // origin adds nothing to the sum and could be missing unnoticed. On a closed surface the
        // shift cancels out.
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
        // A triangle and the origin span a tetrahedron, and this is its signed volume. What lies
        // outside the body is added by some faces and taken away by others.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutward) {
    // Sizes are full extents: the torus has radii 2 and 0.5, so 2 * pi^2 * 2 * 0.25 = 9.87. The
    // mirrored wedge is 0.5 * 2^3 = 4, counted twice; if the reflected copy kept its winding, the
    // two would cancel.
    const std::pair<const char*, float> volumes[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "round": 0.5)", 6.88f},
        {R"("box": [2, 3, 2], "taper": 0)", 4},
        {R"("sphere": [2, 4, 2])", 8.38f},
        {R"("sphere": 2, "faceted": true)", 4.19f},
        {R"("dome": [2, 1, 2])", 2.09f},
        {R"("cylinder": [2, 3, 2], "taper": 0.5)", 5.5f},
        {R"("cone": [2, 3, 2])", 3.14f},
        {R"("capsule": [2, 4, 2])", 10.47f},
        {R"("torus": [5, 1, 5])", 9.87f},
        {R"("wedge": [1, 2, 3])", 3},
        {R"("prism": [1, 2, 3])", 3},
        {R"("star": [2, 2, 1], "sides": 4)", 1.41f},
        {R"("polygon": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1)", 3},
        {R"("mirror": true, "scale": 2, "position": [3, 0, 0], "parts": [{"wedge": 1}])", 8},
    };
    for (const auto& [shape, volume] : volumes) {
        const Ref<Model> model = ModelOf(fmt::format(R"({{{}, "detail": 4}})", shape));
        EXPECT_NEAR(VolumeOf(model->Meshes()[0]), volume, volume * 0.02f) << shape;
    }
}

TEST_F(ModelTest, TheCoarseFormIsLighterAndKeepsEverySlot) {
    const Ref<Model> model = ModelOf(R"({"sphere": 1}, {"sphere": 0.05, "slot": 1})");
    const std::span<Mesh> coarse = model->Meshes(Fineness::Coarse);
    ASSERT_EQ(coarse.size(), 2);
    EXPECT_LT(coarse[0].indices.size(), model->Meshes()[0].indices.size() / 2);
    // The small sphere is dropped from the coarse form, but its mesh stays as an empty one, so an
    // index still means the same slot.
    EXPECT_TRUE(coarse[1].indices.empty());
}

TEST_F(ModelTest, AMistakenPartIsReportedWithItsPlace) {
    for (const char* part :
         {"{}", R"({"box": 1, "sphere": 1})", R"({"box": [1, 0, 1]})", R"({"cone": 1, "sides": 0})"}) {
        // The valid box comes first so that the mistake sits at index 1, which the message has to
        // name.
        EXPECT_FALSE(ModelOf(fmt::format(R"({{"box": 1}}, {})", part))) << part;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("parts.1"))) << part;
    }
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, KnowsItsSizeAndBorderAndIsRasterisedAsLargeAsItIsShown) {
    Sprite sprite(R"(<?xml version="1.0"?><svg stroke-width="3" viewBox="0 0 40 20" data-border="1 2 3 4"></svg>)");
    EXPECT_EQ(sprite.Size(), Int2(40, 20));
    EXPECT_EQ(sprite.Border(), Vec4(1, 2, 3, 4));
    EXPECT_EQ(sprite.Raster(1).Size(), Int2(40, 20));
    // An exact fit would be 68 by 34, but the raster is expected at twice the size.
    EXPECT_EQ(sprite.Raster(1.7f).Size(), Int2(80, 40));
    EXPECT_THROW(Sprite("no drawing"), ContentError);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsToTheScreenAndBack) {
    const auto camera = Make(R"({"position": [0, 1, 0], "rotation": [0, 90, 0],
                                 "components": {"Camera": {"fieldOfView": 90}}})")
                            ->GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // The camera looks along +X, so the point is 10 ahead, 10 to the right and 5 up. With a 90
    // degree view, half the height spans 10 at that depth: on a 1280 by 720 screen, x = 640 + 360
    // and y = 360 + 180. The z is the depth.
    EXPECT_LT(glm::distance(camera->WorldToScreen({10, 6, -10}), Vec3(1000, 540, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld({1000, 540, 10}), Vec3(10, 6, -10)), 0.01f);
    EXPECT_LT(camera->WorldToViewport({-10, 1, 0}).z, 0);
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
