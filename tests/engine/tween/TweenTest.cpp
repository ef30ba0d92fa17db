/*
 * Runs tweens frame by frame on one scene object and reads back its place, its angles or the calls
 * that were made. The fixture's moves are linear, so an expected x is the start plus the distance
 * times the share of time gone. One shared counter serves as the completion callback and tells a
 * tween that finished from one that was killed or lost its target.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Tweens : public EngineTest {
protected:
    Tween MoveTo(float x, float seconds) { return tween::Move(this, object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return object->Position().x; }

    Ref<SceneObject> object = SceneObject::Create("Moved");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, EasesHaveTheirKnownValues) {
    const std::pair<Ease, float> atOneQuarter[] = {
        {Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},     {Ease::OutQuad, 0.4375f},
        {Ease::InOutSine, 0.1464f},  {Ease::InOutCubic, 0.0625f}, {Ease::OutBack, 0.8174f},
        {Ease::InBack, -0.0641f},    {Ease::OutBounce, 0.4727f},  {Ease::OutExpo, 0.8232f},
        {Ease::OutElastic, 0.9116f}, {Ease::InOutCirc, 0.0670f},
    };
    for (const auto& [ease, value] : atOneQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3) << EnumName(ease);
}

TEST_F(Tweens, OneCountsOnlyTimeAfterItWasMadeAndGoesOnWhileInactive) {
    // The frame whose Start makes the tween adds no time to it, so x is still 0 after the first
    // step. At 60 frames a second, 30 more give half of 6.
    Add<Probe>()->on["Start"] = [this] { MoveTo(6, 1).OnComplete(count); };
    object->SetActive(false);
    Step();
    EXPECT_EQ(X(), 0);
    Step(30);
    EXPECT_NEAR(X(), 3, 1e-4);
    Step(30);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASlowLoadBeforeOneIsMadeDoesNotCountForIt) {
    Add<Probe>()->on["Start"] = [this] {
        clock->Sleep(2);
        MoveTo(6, 1).SetRealTime();
    };
    // One frame makes the tween and 30 move it. Were the two seconds of sleep counted, this
    // one-second move would already stand at 6.
    Step(31);
    EXPECT_NEAR(X(), 3, 1e-4);
}

TEST_F(Tweens, OnlyRealTimeOnesMoveInAPause) {
    Time::SetScale(0);
    MoveTo(1, 0.1f);
    tween::DelayedCall(this, 0.1f, count);
    Advance(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillStopsShortAndCompleteJumpsToTheEnd) {
    MoveTo(6, 1).SetId("door").OnComplete(count);
    Advance(0.5);
    tween::Kill("door");
    Advance(1);
    EXPECT_NEAR(X(), 3, 1e-4);
    EXPECT_EQ(completions, 0);

    // Starts from 3, where the killed move left the object. The second Complete must do nothing,
    // or the count would be 2.
    const Tween move = MoveTo(10, 1).OnComplete(count);
    move.Complete();
    move.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OneEndsSilentlyWithItsTargetOrItsOwnerEvenMidCall) {
    auto owner = std::make_unique<Instance>();
    int shown = 0;
    // The callback destroys its tween's owner and then still uses its captures, so the callable
    // has to last until the call returns.
    const Tween orphan = tween::Value(owner.get(), 0, 1, 0, [&](float) {
                             owner.reset();
                             ++shown;
                         }).OnComplete(count);
    const Tween aimless = MoveTo(1, 0.1f).OnComplete(count);
    object->Destroy();
    Advance(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(orphan.IsDone() && aimless.IsDone());
}

TEST_F(Tweens, LoopsSpeedsAndSequencesKeepTime) {
    struct Case {
        std::function<Tween()> make;
        double seconds;
        float x;
        bool done;
    };
    const auto thereAndBack = [this] { return Sequence(this).Append(MoveTo(4, 1)).Append(MoveTo(2, 1)); };
    // Holds functions, not tweens, because a move starts from where the object stands and so must
    // be made after the reset to 0. The endless yoyo at 1.25 seconds is a quarter of the way back
    // from 4, at 3. With SetSpeedBased the 4 means units a second, so two seconds give 8. The
    // looped sequence takes two seconds a round, so 4.25 is a quarter into its third first move,
    // at 1.
    const Case cases[] = {
        {[this] { return MoveTo(4, 1).SetLoops(-1); }, 2.25, 1, false},
        {[this] { return MoveTo(4, 1).SetLoops(-1, LoopType::Yoyo); }, 1.25, 3, false},
        {[this] { return MoveTo(4, 1).SetLoops(2, LoopType::Yoyo); }, 3, 0, true},
        {[this] { return MoveTo(10, 4).SetSpeedBased(); }, 2, 8, false},
        {thereAndBack, 1.5, 3, false},
        {thereAndBack, 2, 2, true},
        {[&] { return thereAndBack().SetLoops(-1); }, 4.25, 1, false},
        {[this] { return Sequence(this).Insert(1, MoveTo(4, 1)); }, 1.5, 2, false},
    };
    for (const Case& one : cases) {
        object->SetPosition(Vec3{0});
        const Tween tween = one.make();
        Advance(one.seconds);
        EXPECT_NEAR(X(), one.x, 1e-3) << "case " << &one - cases;
        EXPECT_EQ(tween.IsDone(), one.done) << "case " << &one - cases;
        // An endless tween would go on moving the object during the next case.
        tween.Kill();
    }
}

TEST_F(Tweens, RotationTakesTheShortWayUnlessItIsAdded) {
    object->SetEulerAngles({0, 170, 0});
    // From 170 to -150 is 40 degrees by way of 180, so halfway is 190, which reads as -170.
    tween::Rotate(this, object, {0, -150, 0}, 1).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(object->EulerAngles().y, -170, 0.01);
    Advance(0.5);
    tween::LocalRotateBy(this, object, {0, 360, 0}, 1).SetEase(Ease::Linear);
    Advance(0.5);
    // From 210, half of the added 360 leads to 390, which reads as 30. The short way would be no
    // turn at all.
    EXPECT_NEAR(object->EulerAngles().y, 30, 0.01);
}

TEST_F(Tweens, AJumpArcsAndAShakeComesBack) {
    tween::Jump(this, object, {4, 0, 0}, 3, 1).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(object->Position().y, 3, 1e-3);
    Advance(0.5);
    tween::Shake(this, object, 1);
    Advance(0.1);
    EXPECT_GT(glm::distance(object->Position(), Vec3{4, 0, 0}), 0.5f);
    Advance(1);
    EXPECT_LT(glm::distance(object->Position(), Vec3{4, 0, 0}), 1e-5f);
}

TEST_F(Tweens, TypingCutsNeitherATagNorACharacter) {
    std::vector<std::string> shown;
    frameSeconds = 0.1;
    // Three visible characters in 0.3 seconds make one each frame. A tag comes whole with the
    // character before it, and the two bytes of é come together.
    tween::Type(this, "a<b>é</b>z", 0.3f, [&](std::string_view text) {
        shown.emplace_back(text);
    }).SetEase(Ease::Linear);
    Step(4);
    EXPECT_THAT(shown, ElementsAre("a<b>", "a<b>é</b>", "a<b>é</b>z"));
}

}  // namespace
