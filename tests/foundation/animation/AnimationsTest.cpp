/*
 * Builds objects from JSON component lists, plays their animations under simulated time and reads
 * position, scale, colour or text back. Loops share one table and one pass of play, measure and
 * stop, while one-shot animations, toggler groups and the event relay have tests of their own.
 * Those report completion through the fixture's single callback, whose count tells how many plays
 * have finished. Setting the time scale to 0 separates what follows game time from what runs on in
 * a pause.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentEvent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/AnimationEventTriggerKVT.h"
#include "foundation/animation/LoopingAnimKVT.h"
#include "foundation/animation/SingleAnimationKVT.h"
#include "foundation/animation/TogglerGroupKVT.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;

class Animations : public EngineTest {
protected:
    // Wraps the inner text of a component list in the object that Make expects, so a test or table
    // row names only its components.
    Ref<SceneObject> With(const std::string& components) { return Make(R"({"components": {)" + components + "}}"); }

    int finished = 0;
    // One callback serves several plays at once, so a test compares totals. A new fixture is built
    // for each test, which starts the count at 0 again.
    Callback<> finish{this, [this] { ++finished; }};
};

TEST_F(Animations, EachLoopGoesItsWayAndStopsForGoodAlsoAfterASecondPlay) {
    using Measure = float (*)(SceneObject&);
    const Measure height = [](SceneObject& o) { return o.LocalPosition().y; };
    const Measure scale = [](SceneObject& o) { return o.LocalScale().x; };
    // Degrees are divided by 100 so that one tolerance suits all rows: -0.72 stands for -72
    // degrees, and 0.04 allows 4 degrees.
    const Measure roll = [](SceneObject& o) { return o.LocalEulerAngles().z / 100; };
    const Measure red = [](SceneObject& o) { return o.GetComponent<Image>()->Tint().r; };
    const Measure alpha = [](SceneObject& o) { return o.GetComponent<SpriteRenderer>()->Tint().a; };
    const Measure offset = [](SceneObject& o) { return o.GetComponent<Renderer>()->MaterialAt().textureOffset.x; };
    const Measure letters = [](SceneObject& o) { return static_cast<float>(o.GetComponent<Label>()->Text().size()); };
    const struct {
        const char* components;
        Measure measure;
        // Values one and two seconds after Play, then 2.7 seconds after Stop. The last one tells
        // whether Stop puts the object back: the spin returns to 0, while the material offset
        // stays at the 0.5 it had reached.
        float afterOne, afterTwo, stopped;
    } cases[] = {
        {R"("YoYoAnimationKVT": {"pivot": "Center", "distance": 2})", height, 1, -1, 0},
        {R"("YoYoAnimationKVT": {"restart": true, "distance": 1, "timeDo1": 1.6, "ease": "Linear"})", height, 0.62f,
         0.23f, 0},
        {R"("ComplexYoyoAnimationKVT": {"reverse": true, "distance": 1, "timeDo1": 2})", height, 0, 0.47f, 0.47f},
        {R"("ScaleAnimKVT": {"targetScale": 2, "time": 1, "time2": 1})", scale, 2, 1, 1},
        {R"("ClockWiseAnimationKVT": {"timeDo": 1, "reverse": true})", roll, -0.15f, 0.15f, 0},
        {R"("SpinningAnimKVT": {"spinZ": true, "reverseZ": true})", roll, -0.72f, -1.44f, 0},
        {R"("ShakingAnimKVT": {"timeDo": 1, "strength": 1})", height, 0, 0, 0},
        {R"("Image": {}, "ColoringAnimKVT": {"timeDo": 1, "colors": ["#f00", "#00f"]})", red, 1, 0, 1},
        {R"("Image": {}, "ColoringAnimKVT": {})", red, 1, 1, 1},
        {R"("SpriteRenderer": {}, "FadingSpriteRendererKVT": {"mainSR": "@"})", alpha, 1, 0.5f, 1},
        {R"("SpriteRenderer": {}, "MaterialOffsetAnimKVT": {"deltaSpeed": [0.25, 0]})", offset, 0.25f, 0.5f, 0.5f},
        {R"("Label": {}, "LoadingTextAnimKVT": {"time": 0.45})", letters, 9, 7, 7},
    };
    for (const auto& [components, measure, afterOne, afterTwo, stopped] : cases) {
        SCOPED_TRACE(components);
        const auto object = With(components);
        Step();
        // Loops start by themselves, as the pause test below relies on, so this is the second
        // play. It must not leave two loops running side by side.
        object->GetComponent<LoopingAnimKVT>()->Play();
        Advance(1);
        EXPECT_NEAR(measure(*object), afterOne, 0.04);
        Advance(1);
        EXPECT_NEAR(measure(*object), afterTwo, 0.04);
        object->GetComponent<LoopingAnimKVT>()->Stop();
        // Long enough for a loop that outlived Stop to show itself: a material offset still moving
        // at 0.25 a second would have gone from 0.5 to 1.175.
        Advance(2.7);
        EXPECT_NEAR(measure(*object), stopped, 0.04);
    }
}

TEST_F(Animations, APulseGoesOnInAPauseButAShakeFreezes) {
    Time::SetScale(0);
    const auto object = With(R"("ScaleAnimKVT": {}, "ShakingAnimKVT": {"timeDo": 1, "strength": 1})");
    Advance(0.5);
    EXPECT_NEAR(object->LocalScale().x, 0.9, 0.01);
    // Compared exactly, because a shake that follows game time may not move at all while the scale
    // is 0.
    EXPECT_EQ(object->LocalPosition(), Vec3(0));
    Time::SetScale(1);
    Advance(0.15);
    EXPECT_NE(object->LocalPosition(), Vec3(0));
}

TEST_F(Animations, APopPlayedAgainStartsAfreshAndBothFinish) {
    const auto object = With(R"("SpringAnimationKVT": {"startScale": 0.5})");
    const auto spring = object->GetComponent<SingleAnimationKVT>();
    spring->Play(finish);
    // Three frames leave the first pop under way, so the second Play has to cut it short.
    Step(3);
    spring->Play(finish);
    // No frame passes between Play and this check, so Play itself must set the start scale.
    EXPECT_EQ(object->LocalScale().x, 0.5f);
    Advance(0.1);
    EXPECT_NEAR(object->LocalScale().x, 1.2, 0.02);
    Advance(0.3);
    EXPECT_EQ(object->LocalScale().x, 1);
    // The play that was cut short reports too. A toggler group behaves differently, as its test
    // shows.
    EXPECT_EQ(finished, 2);
}

TEST_F(Animations, APoseOpensAndClosesAgain) {
    const auto object = With(R"("YoyoTransformAnim": {"openConfig": {"Position": [0, 2, 0]}})");
    object->GetComponent<SingleAnimationKVT>()->Play(finish);
    Advance(0.1);
    EXPECT_NEAR(object->LocalPosition().y, 2, 0.1);
    // Opening and closing are one play: y goes to 2 and back to 0, and the callback comes once,
    // not once for each direction.
    Advance(0.3);
    EXPECT_TRUE(object->LocalPosition().y == 0 && finished == 1);
}

TEST_F(Animations, ATogglerGroupFinishesWithItsSlowestToggler) {
    // Lamp starts inactive and its toggler sits on the child, so the group has to reach inactive
    // children as well as the door's own togglers.
    const auto door = Make(R"({"components": {"TogglerGroupKVT": {"toggles": "@**"}, "BoxCollider": {}, "Image": {},
        "ColliderTogglerKVT": {"reverse": true, "colliders": ["@"]},
        "TextColorToggler": {"graphic": "@", "onColor": "#f00"},
        "OnOffGroupToggler": {"offGroup": "@Sign", "timeDelay": 0.5},
        "TransformTogglerKVT": {"main": "@", "timeOpen": 1, "openConfig": {"Position": [0, 4, 0], "Scale": 2}}},
        "children": {"Sign": {}, "Lamp": {"active": false, "components": {"ActiveTogglerKVT": {"activeOnOpen": true}}}}})");
    const auto group = door->GetComponent<TogglerGroupKVT>();
    // In a pause only the changes that need no game time can get through, which sorts the togglers
    // by the clock they use.
    Time::SetScale(0);
    group->Open(finish);
    EXPECT_TRUE(door->Find("Lamp")->IsActive() && door->Find("Sign")->IsActive());
    EXPECT_FALSE(door->GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(door->GetComponent<Image>()->Tint(), colors::Red);
    Advance(2);
    // The sign's delay of 0.5 seconds has run out despite the pause. The transform still waits for
    // its second of game time, and that alone holds back the group's callback.
    EXPECT_FALSE(door->Find("Sign")->IsActive() || finished);
    Time::SetScale(1);
    Advance(1.1);
    EXPECT_EQ(finished, 1);

    group->Close(finish);
    Advance(0.75);
    // Closing has run for 0.75 of its second, so a quarter of the height is left: 4 * 0.25 = 1.
    EXPECT_NEAR(door->LocalPosition().y, 1, 0.1);
    // Cuts the closing short and sets the open pose directly. The second that follows outlasts the
    // 0.25 seconds closing still needed, so a late callback would be counted.
    group->SetState(true);
    Add<TogglerGroupKVT>()->Open(finish);
    Advance(1);
    EXPECT_TRUE(door->LocalPosition().y == 4 && door->LocalScale().x == 2);
    EXPECT_EQ(finished, 1) << "neither a change that was cut short nor an empty group finishes";
}

TEST_F(Animations, AClipsEventReachesWhatIsRegisteredUnderItsName) {
    const auto relay = Add<AnimationEventTriggerKVT>();
    const ListenerId first = relay->RegisterEvent("Action", finish);
    // The same callback under the same name is a second registration with its own id, so one event
    // counts twice.
    relay->RegisterEvent("Action", finish);
    for (const char* name : {"Action", "Other"}) CallMethod(relay->Object(), "PatchEvent", name);
    EXPECT_EQ(finished, 2);
    relay->UnregisterEvent("Action", first);
    relay->PatchEvent("Action");
    relay->ClearEvents();
    relay->PatchEvent("Action");
    // Two calls from the first event, one from the registration left after removal by id, and none
    // once the events are cleared.
    EXPECT_EQ(finished, 3);
}

}  // namespace
