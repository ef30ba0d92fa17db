/*
 * Runs emitters for a set time and compares particle counts, playing state and bounds with values
 * worked out by hand, then samples the curves and gradients directly. The emitters are built from
 * JSON fields, and time moves only through the fixture, whose frame length a test may change
 * first.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> Emitter(std::string_view fields) {
        return Make(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsTheSameAtEveryFrameRateAndThenEnds) {
    for (const int framesPerSecond : {15, 60, 144}) {
        frameSeconds = 1.0 / framesPerSecond;
        const auto system =
            Emitter(R"("rate": 10.5, "lifetime": 2, "bursts": [{"count": 5}, {"time": 0.5, "count": 3}])");
        // Emission lasts one second here: 10 whole particles from the rate and 5 + 3 from the
        // bursts make 18, all younger than their lifetime of 2. At 144 frames a second a frame
        // earns only 0.07 of a particle, so fractions have to carry over.
        Advance(1.5);
        EXPECT_EQ(system->ParticleCount(), 18) << framesPerSecond;
        EXPECT_TRUE(system->IsPlaying());
        Advance(2);
        EXPECT_FALSE(system->IsPlaying());
    }
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildren) {
    const auto root = Make(R"({"components": {"ParticleSystem": {"playOnEnable": false}}, "children": {"Smoke": {
        "components": {"ParticleSystem": {"playOnEnable": false, "loop": true, "lifetime": 9, "bursts": [{"count": 2}]}}}}})");
    const auto parent = root->GetComponent<ParticleSystem>(),
               child = root->Find("Smoke")->GetComponent<ParticleSystem>();
    parent->Play();
    Advance(1.5);
    parent->Stop();
    Advance(1);
    // Two bursts of 2, at 0 and 1 seconds. Stop came before the one due at 2 and leaves living
    // particles alone.
    EXPECT_EQ(child->ParticleCount(), 4);
    EXPECT_FALSE(child->IsPlaying());
    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, GrowsWithItsObjectAndLeavesTheGamesRandomDrawsAlone) {
    const float firstDraw = Random::Value();
    // Restarting rewinds the random sequence, so the last check meets firstDraw again only if the
    // emitter took nothing from it.
    Restart();
    const auto system = Emitter(R"("shape": "Cone", "angle": 0, "radius": 0, "lifetime": 9, "bursts": [{"count": 9}])");
    system->Object().SetLocalScale(Vec3(3));
    Advance(1);
    EXPECT_NEAR(system->WorldBounds().center.y, 3, 0.1f);
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST(CurveTest, RunsStraightBetweenItsKeysAndHoldsItsEnds) {
    const ValueCurve curve = ValueCurve::FromJson(Json::Parse("[[0.2, 0], [0.6, 4], [1, 2]]"));
    // 0.3 is a quarter of the way from 0 to 4, and 0.9 three quarters of the way from 4 down to 2.
    for (const auto& [time, value] : {std::pair{0.0f, 0.0f}, {0.3f, 1.0f}, {0.9f, 2.5f}, {2.0f, 2.0f}}) {
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-4f) << time;
    }
    // The colours lie at 0, 0.5 and 1, so 0.875 is three quarters of the way from opaque to clear
    // red: alpha 0.25, or 40 in hex.
    EXPECT_EQ(Gradient::FromJson(Json::Parse(R"(["#000", "#f00", "#f000"])")).Evaluate(0.875f).HexRgba(), "FF000040");
}

}  // namespace
