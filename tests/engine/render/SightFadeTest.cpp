#include <utility>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SightFade.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// The eye looks along +Z at a hero 10 ahead, whose body's middle is 1 above its feet.
class SightFading : public EngineTest {
protected:
    SightFading() {
        stage = Make(R"({"children": {
            "Eye": {"components": {"SightFader": {"target": "@Hero", "head": "@Hero/Head", "headReach": 3, "holdSeconds": 0.5}}},
            "Hero": {"position": [0, -1, 10], "components": {"Fadeable": {}}, "children": {
                "Model": {"components": {"MeshRenderer": {"model": {"parts": [{"box": [1, 2, 1], "position": [0, 1, 0]}]}}}},
                "Head": {"position": [0, 2, 0]},
                "Carried": {"position": [0, 2.5, 0], "components": {"Fadeable": {},
                    "MeshRenderer": {"model": {"parts": [{"box": 1}]}}}}}}}})");
    }

    /// A thing of the given model, with no collider.
    Ref<Fadeable> Thing(Vec3 position, std::string_view parts = R"([{"box": 2}])") {
        const auto thing = Make(fmt::format(
            R"({{"components": {{"Fadeable": {{}}, "MeshRenderer": {{"model": {{"parts": {}}}}}}}}})", parts));
        thing->SetPosition(position);
        return thing->GetComponent<Fadeable>();
    }

    Ref<Fadeable> Faded(std::string_view path) const { return stage->Find(path)->GetComponent<Fadeable>(); }

    Ref<SceneObject> stage;
};

TEST_F(SightFading, WhatHasNoColliderFadesByItsModelsWhileItIsInTheWay) {
    const auto between = Thing({0, 0, 5});
    const auto aside = Thing({4, 0, 5});
    const auto beyond = Thing({0, 0, 14});
    // Letters painted on it fade with it.
    const auto letters = Make(R"({"components": {"Label": {"text": "Common", "size": 0.5}}})");
    letters->SetParent(between->Object());
    between->FindParts();
    // Its model changes while it is faded: the new one fades with it.
    Advance(0.5);
    EXPECT_FLOAT_EQ(between->Opacity(), 0.3f);
    EXPECT_FLOAT_EQ(letters->GetComponent<Label>()->seeThrough, 0.3f);
    const auto later = Make(R"({"components": {"MeshRenderer": {"model": {"parts": [{"box": 1}]}}}})");
    later->SetParent(between->Object());
    between->FindParts();
    EXPECT_FLOAT_EQ(later->GetComponent<MeshRenderer>()->Opacity(), 0.3f);
    EXPECT_FLOAT_EQ(aside->Opacity(), 1);
    EXPECT_FLOAT_EQ(beyond->Opacity(), 1);

    between->Object().SetPosition({4, 0, 5});
    Advance(0.5);
    EXPECT_FLOAT_EQ(between->Opacity(), 1);
    EXPECT_FLOAT_EQ(later->GetComponent<MeshRenderer>()->Opacity(), 1);
    EXPECT_FLOAT_EQ(letters->GetComponent<Label>()->seeThrough, 1);

    // Put away while faded, it comes back whole.
    aside->Object().SetPosition({0, 0, 5});
    Advance(0.5);
    EXPECT_FLOAT_EQ(aside->Opacity(), 0.3f);
    aside->Object().SetActive(false);
    EXPECT_FLOAT_EQ(aside->Object().GetComponent<MeshRenderer>()->Opacity(), 1);
}

TEST_F(SightFading, TheTargetAndWhatItCarriesFadeOnlyWhenTheCameraComesNearThem) {
    Advance(0.5);
    EXPECT_FLOAT_EQ(Faded("Hero")->Opacity(), 1);
    EXPECT_FLOAT_EQ(Faded("Hero/Carried")->Opacity(), 1);
    EXPECT_FLOAT_EQ(stage->Find("Hero/Carried")->GetComponent<MeshRenderer>()->Opacity(), 1) << "it is not the hero's";

    // 2.4 from the hero's head, and 1.9 from its model, beyond the lens: the head would fill much of the picture, but a
    // thing as near to the side would not.
    const auto aside = Thing({2.9f, 1, 7.6f});
    stage->Find("Eye")->SetPosition({0, 1, 7.6f});
    Advance(0.5);
    EXPECT_FLOAT_EQ(Faded("Hero")->Opacity(), 0.3f);
    EXPECT_FLOAT_EQ(stage->Find("Hero/Model")->GetComponent<MeshRenderer>()->Opacity(), 0.3f);
    EXPECT_FLOAT_EQ(Faded("Hero/Carried")->Opacity(), 0.3f);
    EXPECT_FLOAT_EQ(aside->Opacity(), 1);

    // It comes back only a little farther off than where it faded, so that a camera resting there does not flicker.
    for (const auto& [distance, opacity] : {std::pair(3.2f, 0.3f), std::pair(3.5f, 1.0f), std::pair(3.2f, 1.0f)}) {
        stage->Find("Eye")->SetPosition({0, 1, 10 - distance});
        Advance(0.5);
        EXPECT_FLOAT_EQ(Faded("Hero")->Opacity(), opacity) << distance;
    }

    stage->Find("Eye")->SetPosition({0, 1, 8.8});
    aside->Object().SetPosition({2.2f, 1, 8.8f});
    Advance(0.5);
    EXPECT_FLOAT_EQ(Faded("Hero")->Opacity(), 0.3f);
    EXPECT_FLOAT_EQ(aside->Opacity(), 0.3f) << "within the lens";
}

// The camera comes within reach of the hero's head and goes out of it ten times a second: the hero does not blink,
// but fades and comes back no sooner than half a second after it last began to.
TEST_F(SightFading, TheTargetsFadeHoldsOnceBegunOrEnded) {
    const auto eye = stage->Find("Eye");
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        eye->SetPosition({0, 1, 4});
        Advance(1);
        ASSERT_FLOAT_EQ(Faded("Hero")->Opacity(), 1);
        std::vector<double> turns;  // When it began to fade or to come back.
        float last = 1, way = 1;
        for (int frame = 0; frame < 3 * rate; ++frame) {
            const bool isNear = static_cast<int>(frame / (0.1 * rate)) % 2 == 0;
            eye->SetPosition({0, 1, isNear ? 8.0f : 5.5f});
            Step();
            const float opacity = Faded("Hero")->Opacity();
            if (opacity != last && (opacity > last) != (way > 0)) {
                way = opacity > last ? 1 : -1;
                turns.push_back(frame / rate);
            }
            last = opacity;
        }
        ASSERT_GE(turns.size(), 4);
        EXPECT_EQ(turns.front(), 0) << "it fades in the frame that the camera comes near";
        for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_GE(turns[i] - turns[i - 1], 0.5 - 1e-6) << i;
    }
}

TEST_F(SightFading, AThingWithAColliderOnIsFoundByThatAlone) {
    // Its model lies across the line of sight, but it stands where its post does.
    const auto arch = Thing({0, 0, 5}, R"([{"box": [6, 1, 1]}])");
    const auto post = Make(R"({"position": [3, 0, 0], "components": {"BoxCollider": {"size": [1, 6, 1]}}})");
    post->SetParent(arch->Object(), Keep::LocalPose);
    arch->FindParts();
    Advance(0.5);
    EXPECT_FLOAT_EQ(arch->Opacity(), 1);
    arch->Object().SetPosition({-3, 0, 5});
    Advance(0.5);
    EXPECT_FLOAT_EQ(arch->Opacity(), 0.3f);
}

}  // namespace
