/*
 * Plays animation clips, a timeline and camera rigs in scenes written as JSON, and checks the
 * poses, events and camera positions they produce. The fixture registers one set of clips and a
 * two-layer graph, and builds a body whose bones are read by their local x. The animator tests set
 * numbers and triggers, advance time and compare the bones with values worked out from the clips.
 * The camera tests place walls round a followed object and check that the camera stays clear of
 * them, keeps its distance and moves within its speed limits. Those that build several rigs
 * destroy each one and step a frame before the next, so that cameras and walls do not mix.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class Animating : public EngineTest {
protected:
    Animating() {
        // A track's position is added to the bone's own: Leg rests at x = 1, so a track value of 2
        // puts it at 3. The body has no Tail, so the track for it has to be passed over. The event
        // calls SetNumber on the body's Probe, where the tests read it.
        Resources::AddFile("Moves.json", R"({"assets": {
            "idle": {"class": "AnimationClip", "loop": true, "tracks": {"Leg": {"position": [0, 0, 0]}}},
            "run": {"class": "AnimationClip", "loop": true, "tracks": {"Leg": {"position": [4, 0, 0]},
                    "Arm": {"position": [2, 0, 0]}, "Tail": {"scale": 2}}},
            "punch": {"class": "AnimationClip", "ease": "Linear", "tracks": {"Arm": {"position": [[0, 0], [1, [10, 0, 0]]]}},
                      "events": [{"time": 0.5, "method": "SetNumber", "argument": 1}]},
            "graph": {"class": "AnimatorGraph", "numbers": ["Speed", "Kind"], "triggers": ["Act"], "layers": {
                "Body": {"states": {"Move": {"clips": ["@idle", "@run"], "blend": "Speed"}}},
                "Arms": {"states": {"Free": {}, "Punch": {"clips": "@punch", "next": "Free", "fade": 0.5}},
                         "transitions": [{"trigger": "Act", "when": {"Kind": 1}, "to": "Punch", "fade": 0}]}}}}})");
        body = Make(R"({"components": {"Probe": {}, "Animator": {"graph": "Moves#graph", "cullsPose": true}},
                        "children": {"Leg": {"position": [1, 0, 0]}, "Arm": {}}})");
        animator = body->GetComponent<Animator>();
        probe = body->GetComponent<Probe>();
    }

    float X(std::string_view bone) const { return body->Find(bone)->LocalPosition().x; }

    Ref<SceneObject> body;
    Ref<Animator> animator;
    Ref<Probe> probe;
};

TEST_F(Animating, ALayerOverridesItsOwnBonesAndFadesBackOut) {
    animator->SetFloat("Speed", 0.5f);
    animator->SetTrigger("Act");
    Step();
    // Halfway between idle and run the Leg track gives 2, on top of its rest at 1. Arm has a track
    // in run alone, so it gets half of 2. The trigger has no effect yet, because Kind is still 0.
    EXPECT_FLOAT_EQ(X("Leg"), 3);
    EXPECT_FLOAT_EQ(X("Arm"), 1);

    // The trigger is not set again: it has been waiting since it was set and is used once Kind
    // matches.
    animator->SetInteger("Kind", 1);
    Advance(0.4);
    // The punch starts without a fade and replaces the lower layer's Arm, so 0.4 s of a move of 10
    // in 1 s gives 4, with nothing of the run mixed in.
    EXPECT_NEAR(X("Arm"), 4, 1e-3);
    EXPECT_FLOAT_EQ(X("Leg"), 3);
    Advance(0.85);
    // The punch ends at 1 s and fades for 0.5 s. At 1.25 s it is halfway from 10 back to the 1 of
    // the lower layer, and a single frame here is worth 0.3.
    EXPECT_NEAR(X("Arm"), 5.5, 0.35);
    Advance(1);
    EXPECT_EQ(animator->StateName(1), "Free");
    // Free has no clips, so the layer beneath shows through.
    EXPECT_FLOAT_EQ(X("Arm"), 1);
    EXPECT_THROW(animator->SetTrigger("Nope"), std::invalid_argument);
}

TEST_F(Animating, OutOfSightOnlyThePoseStandsStill) {
    // The camera faces +Z from z = 50, so the body at the origin is behind it. The tests with no
    // camera still get their poses, although cullsPose is set there too.
    Make(R"({"position": [0, 0, 50], "components": {"Camera": {}}})");
    animator->SetInteger("Kind", 1);
    animator->SetTrigger("Act");
    animator->speed = 2;
    Advance(0.2);
    // At double speed, 0.2 s is 0.4 into the clip, before the event at 0.5; the next 0.1 s carries
    // it past.
    EXPECT_EQ(probe->number, 0);
    Advance(0.1);
    // The number is put back to 0 so that a second event would show up below.
    EXPECT_EQ(std::exchange(probe->number, 0), 1);
    EXPECT_EQ(X("Arm"), 0);
    Advance(2);
    EXPECT_EQ(probe->number, 0) << "the event comes once";
    EXPECT_EQ(animator->StateName(1), "Free");
}

TEST_F(Animating, APauseHoldsAllButRealTimeAnimators) {
    Time::SetScale(0);
    animator->SetInteger("Kind", 1);
    animator->SetTrigger("Act");
    Advance(0.3);
    EXPECT_EQ(X("Arm"), 0);
    animator->realTime = true;
    Advance(0.3);
    // Only the 0.3 s after the switch count; the time spent paused is not made up.
    EXPECT_NEAR(X("Arm"), 3, 1e-3);
}

TEST_F(Animating, ATimelineAskedToPlayWhileHiddenBeginsWhenShown) {
    // This takes the place of the fixture's body, because X looks for its bones in that member.
    body =
        Make(R"({"active": false, "children": {"Arm": {}, "Title": {"active": false}}, "components": {"TimelinePlayer":
        {"clip": "Moves#punch", "appearances": [{"object": "@Title", "start": 0.2, "end": 0.6}]}}})");
    const auto timeline = body->GetComponent<TimelinePlayer>();
    timeline->Play();
    Advance(1);
    body->SetActive(true);
    // The second spent hidden does not count. The first frame shown is time zero, so 31 frames
    // reach 0.5 s, where Arm is at 5 and Title is within its span of 0.2 to 0.6.
    Step(31);
    EXPECT_NEAR(X("Arm"), 5, 1e-3);
    EXPECT_TRUE(body->Find("Title")->IsActive());
    Advance(1);
    EXPECT_FALSE(timeline->IsPlaying() || body->Find("Title")->IsActive());
}

TEST_F(Animating, TheCameraFollowsKeepsOutOfWallsAndBlendsToTheNext) {
    const auto rig = Make(R"({"children": {
        "Eye": {"components": {"CameraBrain": {"blendSeconds": 1}}}, "Hero": {"position": [20, 1, 0], "rotation": [0, 90, 0]},
        "Behind": {"components": {"VirtualCamera": {"follow": "@Hero"}, "ThirdPersonFollow": {"distance": 8},
                                  "CameraCollision": {"radius": 0.5}}},
        "Fixed": {"active": false, "position": [0, 1, 0], "components": {"VirtualCamera": {"lookAt": "@Hero"}}},
        "Wall": {"active": false, "position": [16, 1, 0], "components": {"BoxCollider": {"size": [1, 9, 9]}}}}})");
    const auto eye = rig->Find("Eye");
    Step();
    // The hero faces +X, so 8 behind it is x = 20 - 8 = 12.
    EXPECT_NEAR(eye->Position().x, 12, 1e-3);
    rig->Find("Wall")->SetActive(true);
    Step();
    // The wall's near face is at 16.5, and the camera's radius of 0.5 keeps it at 17. One frame is
    // enough, because coming in is not smoothed here.
    EXPECT_NEAR(eye->Position().x, 17, 0.05);
    rig->Find("Wall")->SetActive(false);
    Step();
    // Letting out takes time: one frame after the wall has gone, the camera is still close.
    EXPECT_GT(eye->Position().x, 16);
    Advance(3);
    // The camera that has just been switched on takes over, in a blend of 1 s. Half a second in,
    // the eye is midway between 12 and 0, and both cameras look along +X.
    rig->Find("Fixed")->SetActive(true);
    Advance(0.5);
    EXPECT_NEAR(eye->Position().x, 6, 0.05);
    EXPECT_NEAR(eye->Forward().x, 1, 1e-3);
}

TEST_F(Animating, TheCameraNeverStandsInASolidNorPressesIntoTheHeadItFollows) {
    struct Place {
        const char* name;
        const char* solids;
        float nearest = 2.4f;  ///< The least distance that it keeps from the one it follows.
    };
    // The one that it follows stands at the origin facing +Z, so that the camera wants to be 8 behind it, at z = -8.
    const std::initializer_list<Place> places = {
        {"a tall post at its back",
         R"({"position": [0, 0, -1.8], "components": {"BoxCollider": {"size": [2.8, 24, 2.8]}}})"},
        {"a wall at its back", R"({"position": [0, 0, -1.2], "components": {"BoxCollider": {"size": [40, 3, 1]}}})"},
        {"a ramp that rises behind", R"({"position": [0, -0.5, -6], "rotation": [-30, 0, 0],
                                         "components": {"BoxCollider": {"size": [12, 1, 14]}}})"},
        {"a corner of two walls", R"({"children": {
            "Back": {"position": [0, 0, -1.5], "components": {"BoxCollider": {"size": [20, 5, 1]}}},
            "Side": {"position": [-1.5, 0, 0], "components": {"BoxCollider": {"size": [1, 5, 20]}}}}})"},
        {"the large bodies of a full house round it", R"({"children": {
            "Behind": {"position": [0, 1.7, -3.4], "components": {"BoxCollider": {"size": [4, 3.4, 4]}}},
            "Left": {"position": [-4.4, 1.7, -3.4], "components": {"BoxCollider": {"size": [4, 3.4, 4]}}},
            "Right": {"position": [4.4, 1.7, -3.4], "components": {"BoxCollider": {"size": [4, 3.4, 4]}}},
            "Farther": {"position": [0, 1.7, -8.4], "components": {"BoxCollider": {"size": [12, 3.4, 4]}}}}})"},
        // Too tall to rise over, and too close on either side to turn: it comes in, short of the wall.
        {"a tall niche round its back", R"({"children": {
            "Back": {"position": [0, 0, -1.5], "components": {"BoxCollider": {"size": [4, 20, 1]}}},
            "Left": {"position": [-1.5, 0, 0], "components": {"BoxCollider": {"size": [1, 20, 4]}}},
            "Right": {"position": [1.5, 0, 0], "components": {"BoxCollider": {"size": [1, 20, 4]}}}}})",
         1.5f},
    };
    for (const auto& [name, solids, nearest] : places) {
        // Doubled braces come out of the format as single ones, and the one plain pair takes the
        // solids.
        const auto rig = Make(fmt::format(R"({{"children": {{
            "Eye": {{"components": {{"CameraBrain": {{"blendSeconds": 0}}}}}}, "Hero": {{"position": [0, 1.5, 0]}},
            "Behind": {{"components": {{"VirtualCamera": {{"follow": "@Hero"}}, "ThirdPersonFollow": {{"distance": 8}},
                                      "CameraCollision": {{"radius": 0.4, "nearest": 2.5, "steepest": 60}}}}}},
            "Solids": {}}}}})",
                                          solids));
        Advance(3);
        const Vec3 eye = rig->Find("Eye")->Position();
        const Vec3 pivot = rig->Find("Hero")->Position();
        // The test sphere is a little smaller than the camera's radius of 0.4, so a camera that
        // just touches a wall does not fail.
        EXPECT_FALSE(Physics::OverlapsAny(Shape::Sphere(eye, 0.35f), {LayerMask::All(), Triggers::Ignore})) << name;
        EXPECT_GE(glm::distance(eye, pivot), nearest) << name;
        EXPECT_GT(glm::dot(rig->Find("Eye")->Forward(), glm::normalize(pivot - eye)), 0.99f) << name;
        // No steeper than it may rise; the one it follows looks level.
        EXPECT_LE(glm::degrees(std::asin(-rig->Find("Eye")->Forward().y)), 60.1f) << name;
        // The solids and the virtual camera must be gone before the next place is built, or they
        // would act on its camera.
        rig->Destroy();
        Step();
    }
}

// The pivot stands ahead of the one that the camera follows, and a wall just behind that one: the camera keeps its
// distance from the one it follows, not from the pivot, which it could keep by standing right at the other's back.
TEST_F(Animating, TheCameraKeepsItsDistanceFromTheOneItFollowsNotFromThePivot) {
    const auto rig = Make(R"({"children": {
        "Eye": {"components": {"CameraBrain": {"blendSeconds": 0}}}, "Hero": {"position": [0, 1.5, 0]},
        "Behind": {"components": {"VirtualCamera": {"follow": "@Hero"},
                                  "ThirdPersonFollow": {"distance": 8, "offset": [0, 0, 3]},
                                  "CameraCollision": {"radius": 0.4, "nearest": 2.5, "steepest": 75}}},
        "Wall": {"position": [0, 0, -1.2], "components": {"BoxCollider": {"size": [40, 4, 1]}}}}})");
    Advance(3);
    const Vec3 eye = rig->Find("Eye")->Position();
    // The pivot is at z = 3 and the wall's near face at z = -0.7. A camera at z = -0.3 would be
    // 3.3 from the pivot, enough for its limit of 2.5, and yet only 0.3 behind the hero.
    EXPECT_GE(glm::distance(eye, rig->Find("Hero")->Position()), 2.5f);
    EXPECT_FALSE(Physics::OverlapsAny(Shape::Sphere(eye, 0.35f), {LayerMask::All(), Triggers::Ignore}));
}

// A low wall comes up right behind the one that the camera follows, then a tall one, and both go again: the camera
// keeps in front of them, coming in at once, and rises and lets out again no faster than it may, at every frame rate.
TEST_F(Animating, TheCameraOnlyComesInAtOnceAndSwingsAndLetsOutAtABoundedRate) {
    // These repeat swingSpeed and letOutSpeed from the rig below and have to change with them.
    constexpr float SwingSpeed = 90, LetOutSpeed = 6;
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        const auto rig = Make(R"({"children": {
            "Eye": {"components": {"CameraBrain": {"blendSeconds": 0}}}, "Hero": {"position": [0, 1.5, 0]},
            "Behind": {"components": {"VirtualCamera": {"follow": "@Hero"}, "ThirdPersonFollow": {"distance": 8},
                                      "CameraCollision": {"radius": 0.4, "nearest": 2.5, "steepest": 60,
                                                          "swingSpeed": 90, "letOutSpeed": 6, "returnSeconds": 0.25}}},
            "Wall": {"active": false, "position": [0, 0, -1.6], "components": {"BoxCollider": {"size": [40, 3, 1]}}},
            "Tall": {"active": false, "position": [0, 0, -1.6], "components": {"BoxCollider": {"size": [40, 40, 1]}}}}})");
        const auto eye = rig->Find("Eye");
        const Vec3 pivot = rig->Find("Hero")->Position();
        Step();
        EXPECT_NEAR(eye->Position().z, -8, 1e-3);

        // The lambda takes these by reference, so they gather the extremes of all three phases.
        float fastestTurn = 0, fastestOut = 0, fastestRebound = 0;
        const auto watch = [&](double seconds) {
            bool cameIn = false;
            for (int frame = 0; frame < static_cast<int>(seconds * rate); ++frame) {
                const Vec3 forward = eye->Forward();
                const float distance = glm::distance(eye->Position(), pivot);
                Step();
                const Vec3 toEye = eye->Position() - pivot;
                // Nothing may stand between the camera and its pivot after any frame, including
                // the one in which a wall appears.
                EXPECT_FALSE(Physics::Raycast(pivot, glm::normalize(toEye), glm::length(toEye), {})) << frame;
                // Rounding can take the dot product of two unit vectors just past 1, where acos
                // has no answer.
                const float turn = glm::degrees(std::acos(glm::min(1.0f, glm::dot(forward, eye->Forward()))));
                fastestTurn = glm::max(fastestTurn, turn * static_cast<float>(rate));
                // Multiplying by the rate makes it a speed, so one limit serves every frame rate.
                // It is negative while the camera comes in.
                const float out = (glm::length(toEye) - distance) * static_cast<float>(rate);
                fastestOut = glm::max(fastestOut, out);
                // This reads cameIn before it is updated, so it sees an outward move in the frame
                // right after one that came in faster than 1 a second.
                if (cameIn) fastestRebound = glm::max(fastestRebound, out);
                cameIn = out < -1;
            }
        };
        rig->Find("Wall")->SetActive(true);
        watch(2);
        EXPECT_GE(glm::distance(eye->Position(), pivot), 2.5f);
        EXPECT_GT(eye->Position().y, 3) << "risen over the wall";
        rig->Find("Tall")->SetActive(true);
        watch(1);
        // The tall wall's near face is at z = -1.1 and its top at 20. Neither rising nor turning
        // gets past it, so the camera has to come closer than its usual least distance.
        EXPECT_LT(glm::distance(eye->Position(), pivot), 2.5f) << "no swing clears it";
        rig->Find("Wall")->SetActive(false);
        rig->Find("Tall")->SetActive(false);
        // Letting out to 8 at 6 a second takes under 1.4 s, so 3 s leave time to settle.
        watch(3);
        EXPECT_NEAR(eye->Position().z, -8, 0.01f);
        EXPECT_LE(fastestTurn, SwingSpeed + 0.5f);
        EXPECT_LE(fastestOut, LetOutSpeed + 0.01f);
        EXPECT_GT(fastestOut, LetOutSpeed - 0.5f) << "but not so slowly that it takes ages";
        EXPECT_LT(fastestRebound, 1) << "it does not bounce straight back out";
        rig->Destroy();
        Step();
    }
}

// The one that it follows backs towards a wall at a run: looking ahead, the camera begins to turn aside as the run
// begins, not once the wall is at its back, and so keeps farther off.
TEST_F(Animating, TheCameraTurnsAsideBeforeTheOneItFollowsBacksIntoAWall) {
    std::vector<float> nearest;
    // The order matters: the checks below read the result without looking ahead first.
    for (const float lead : {0.0f, 0.4f}) {
        const auto rig = Make(fmt::format(R"({{"children": {{
            "Eye": {{"components": {{"CameraBrain": {{"blendSeconds": 0}}}}}}, "Hero": {{"position": [0, 1.5, 0]}},
            "Behind": {{"components": {{"VirtualCamera": {{"follow": "@Hero"}}, "ThirdPersonFollow": {{"distance": 8}},
                                      "CameraCollision": {{"radius": 0.4, "nearest": 2.5, "steepest": 45,
                                                          "swingSpeed": 90, "leadSeconds": {}}}}}}},
            "Wall": {{"position": [0, 0, -7], "components": {{"BoxCollider": {{"size": [40, 40, 1]}}}}}}}}}})",
                                          lead));
        const auto hero = rig->Find("Hero");
        Advance(1);
        float least = 1e9f;
        for (int frame = 0; frame < 90; ++frame) {
            // The hero backs off at 6 a second and stops at z = -5.5, one unit from the wall's
            // face at -6.5. A camera straight behind it, with its radius of 0.4, has just 0.6
            // left, which is why the first result falls below 0.8.
            hero->SetPosition({0, 1.5f, -std::min(5.5f, 6.0f * static_cast<float>(frame) / 60)});
            Step();
            least = std::min(least, glm::distance(rig->Find("Eye")->Position(), hero->Position()));
        }
        nearest.push_back(least);
        rig->Destroy();
        Step();
    }
    EXPECT_LT(nearest[0], 0.8f) << "without looking ahead";
    EXPECT_GT(nearest[1], 0.95f);
}

// The view is turned a quarter of the way round in a second, till a wall stands at the camera's back: looking ahead,
// the camera begins to come in as the turn takes it there, and sweeps in front of the wall, faster than a glide, for
// half as long, at every frame rate.
TEST_F(Animating, AheadOfATurnIntoAWallTheCameraComesInGently) {
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        std::vector<double> fastSeconds;
        // Zero is the plain sweep along the wall, for comparison with the glide at 8.
        for (const float comeInSpeed : {0.0f, 8.0f}) {
            const auto rig = Make(fmt::format(R"({{"children": {{
                "Eye": {{"components": {{"CameraBrain": {{"blendSeconds": 0}}}}}}, "Hero": {{"position": [0, 1.5, 0]}},
                "Behind": {{"components": {{"VirtualCamera": {{"follow": "@Hero"}}, "ThirdPersonFollow": {{"distance": 8}},
                                          "CameraCollision": {{"radius": 0.4, "leadSeconds": 0.4, "comeInSpeed": {}}}}}}},
                "Wall": {{"position": [3.5, 0, 0], "components": {{"BoxCollider": {{"size": [1, 40, 40]}}}}}}}}}})",
                                              comeInSpeed));
            const auto hero = rig->Find("Hero");
            const auto eye = rig->Find("Eye");
            Step();
            int fast = 0;
            for (int frame = 0; frame < static_cast<int>(1.5 * rate); ++frame) {
                // The turn takes one second, and the remaining half second lets the camera settle.
                const float turned = glm::min(90.0f, 90.0f * static_cast<float>(frame / rate));
                const float before = glm::distance(eye->Position(), hero->Position());
                hero->SetRotation(FromEuler({0, -turned, 0}));
                Step();
                // Counts the frames in which the camera comes in faster than 10 a second, a limit
                // just above the glide's 8.
                fast += (before - glm::distance(eye->Position(), hero->Position())) * rate > 10;
            }
            // The wall's face is at x = 3, less the radius of 0.4.
            EXPECT_NEAR(glm::distance(eye->Position(), hero->Position()), 2.6f, 0.01f) << "in front of the wall";
            fastSeconds.push_back(fast / rate);
            rig->Destroy();
            Step();
        }
        // Held at x = 2.6, the camera is 2.6 / sin(angle) from the hero. That falls below 8 at
        // about 19 degrees and shrinks faster than 10 a second until about 35, which at 90 degrees
        // a second takes 0.18 s.
        EXPECT_GE(fastSeconds[0], 0.17) << "the sweep itself";
        // The margin is for rounding: at 30 frames a second, three fast frames are exactly 0.1 s
        // and still pass.
        EXPECT_LE(fastSeconds[1], 0.1 + 1e-6);
    }
}

}  // namespace
