/*
 * Sets up a floor, a camera and a character for controller tests, with helpers to steer, teleport
 * and measure. The floor exists from construction, but the camera and the hero stay empty until
 * `Spawn`, so a test has to call that before the helpers that use them. Landings are collected
 * from the hero's own event for as long as the test runs.
 */
#pragma once

#include <fmt/core.h>

#include "controller/ControlPositionJoyStickKVT.h"
#include "controller/SimpleCharacterControllerKVT.h"
#include "tests/support/Blocks.h"
#include "tests/support/EngineTest.h"

/// A character at the origin of a wide floor, under a gravity of 30.
class CharacterTest : public EngineTest {
protected:
    /// `abilities` are members of its "components".
    void Spawn(std::string_view abilities = "") {
        // Doubled braces become single ones in the JSON. The comma is added only if there are
        // abilities, as a trailing one would not be valid JSON.
        const auto root = Make(fmt::format(R"({{"children": {{
            "Camera": {{"components": {{"Camera": {{}}}}}},
            "Hero": {{"from": "Templates/Character",
                      "components": {{"SimpleCharacterControllerKVT": {{"root": "@"}} {} {}}}}}}}}})",
                                           abilities.empty() ? "" : ",", abilities));
        camera = root->Find("Camera");
        hero = root->GetComponentInChildren<SimpleCharacter::SimpleCharacterControllerKVT>();
        hero->OnEnterGround.Add(this, [this](const engine::CastHit&, float speed) { landings.push_back(speed); });
        Step(2);
    }

    template <class T>
    engine::Ref<T> Its() const {
        return hero->GetComponent<T>();
    }

    // The input stays in force until the next call, so a test stops the character with (0, 0).
    static void Steer(float right, float forward) {
        SimpleCharacter::ControlPositionJoyStickKVT::OnChangeMoveInput.Raise({right, forward});
    }

    static engine::Ref<engine::SceneObject> AddTrigger(engine::Vec3 low, engine::Vec3 high,
                                                       std::string_view layer = "Trigger") {
        const auto box = AddBlock(low, high);
        box->SetTrigger(true);
        box->Object().SetLayer(engine::Layer::Named(layer));
        return box->Object();
    }

    void Teleport(engine::Vec3 position) { hero->SetPosition(position, {}); }
    engine::Vec3 At() const { return hero->Position(); }

    static constexpr const char* Walks = R"("CharacterMove3DKVT": {"moveSpeed": 8, "m_Camera": "@Camera"})";

    // The top lies at y = 0, so heights in the tests are measured from the floor.
    engine::Ref<engine::BoxCollider> floor = AddBlock({-100, -1, -100}, {100, 0, 100});
    engine::Ref<engine::SceneObject> camera;
    engine::Ref<SimpleCharacter::SimpleCharacterControllerKVT> hero;
    std::vector<float> landings;  ///< The vertical velocity of each.
};

inline testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float within = 0.02f) {
    // The tolerance applies to the distance, not to each axis: 0.015 off on two axes is about
    // 0.021 and fails at the default of 0.02.
    if (glm::distance(actual, expected) <= within) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}
