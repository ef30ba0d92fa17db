/*
 * Fixes the rules of an object's life: the order of hooks, what may change while the scene is
 * walked, and how cloning, parenting, loading and game time behave. Most tests build a small tree
 * of probes, step the engine and compare the shared diary with the exact entries expected. Taking
 * the diary empties it, so a test takes it once before the part it cares about. The last tests
 * turn to events and callbacks that change or destroy themselves while they run.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EarlyProbe : public Probe {
public:
    // Comes before a plain Probe in Update and LateUpdate, but not in Create, Enable or Start,
    // which keep the order of the components.
    static constexpr int UpdateOrder = -1;
};

class Needy : public Component {
public:
    static void Describe(Fields<Needy>& fields) { fields.Require<Probe>(); }
};

// Registered before any test runs, so that JSON can name these classes.
const Register<Probe, EarlyProbe, Needy> classes;

using SceneLife = EngineTest;

// The child's "@" refers to the root, here to the root's Probe.
constexpr std::string_view Family = R"({"components": {"Probe": {"name": "a"}},
    "children": {"Child": {"position": [0, 0, 1], "components": {"Probe": {"name": "b", "other": "@"}}}}})";

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

Routine NoteBothWaits(Ref<Probe> probe) {
    co_await NextFrame();
    probe->Note("Routine");
    co_await EndOfFrame();
    probe->Note("EndOfFrame");
}

TEST_F(SceneLife, HooksRunInFrameOrder) {
    const auto root = Make(R"({"components": {"Probe": {"name": "a"}, "EarlyProbe": {"name": "b"}}})");
    EXPECT_THAT(Probe::Take(), ElementsAre("a.Create", "a.Enable", "b.Create", "b.Enable"));

    const auto a = root->GetComponent<Probe>();
    a->StartRoutine(NoteBothWaits(a));
    tween::DelayedCall(a, 0, [a] { a->Note("Tween"); });
    // Destroying only takes effect at the end of the frame: the object still starts, updates and
    // runs its routine and tween, and then every Disable comes before the first Destroy.
    root->Destroy();
    Step();
    EXPECT_THAT(Probe::Take(),
                ElementsAre("a.Start", "b.Start", "b.Update", "a.Update", "a.Routine", "a.Tween", "b.Late", "a.Late",
                            "a.EndOfFrame", "a.Disable", "b.Disable", "a.Destroy", "b.Destroy"));
    EXPECT_FALSE(a);
}

TEST_F(SceneLife, AnInactiveObjectIsCreatedWhenFirstActiveAndStartsOnlyWhileActive) {
    const auto root = Make(R"({"active": false, "components": {"Probe": {}}})");
    Step();
    EXPECT_THAT(Probe::Take(), IsEmpty());
    root->SetActive(true);
    // Switched off again before a frame has run, so Start is still owed. The next activation
    // brings Enable and Start, but no second Create.
    root->SetActive(false);
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("probe.Create", "probe.Enable", "probe.Disable"));
    root->SetActive(true);
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("probe.Enable", "probe.Start", "probe.Update", "probe.Late"));
}

TEST_F(SceneLife, HooksMayChangeTheSceneWhileItIsWalked) {
    const auto root = Make(Family);
    Step();
    root->GetComponent<Probe>()->on["Update"] = [&] {
        root->Find("Child")->SetActive(false);
        Add<Probe>();
    };
    // Drops the entries of creation and of the first frame, which ran before the action was set.
    Probe::Take();
    Step();
    // The hidden child gets neither Update nor Late. The probe added during Update starts in this
    // frame and joins its Late, but has no Update until the next.
    EXPECT_THAT(Probe::Take(), ElementsAre("a.Update", "b.Disable", "probe.Create", "probe.Enable", "probe.Start",
                                           "a.Late", "probe.Late"));
}

TEST_F(SceneLife, AnEmptyReferenceCostsOneHookAndNamesTheObject) {
    const auto root = Make(Family);
    root->Find("Child")->GetComponent<Probe>()->on["Start"] = [] { Ref<Probe>()->SetNumber(1); };
    Step();
    // Only the Start that failed is cut short. The child still runs Update and Late in the same
    // frame, as its last entry shows.
    EXPECT_THAT(TakeErrors(), ElementsAre("Test/Child (Probe): used an empty reference to Probe"));
    EXPECT_EQ(Probe::Take().back(), "b.Late");
}

TEST_F(SceneLife, AChildMovedAwayBeforeTheFrameEndsOutlivesItsParent) {
    // Three moments at which the parent is already doomed but the child has not yet had its own
    // Destroy.
    for (const std::string hook : {"Update", "Disable", "Destroy"}) {
        const auto root = Make(Family);
        const auto child = root->Find("Child");
        root->GetComponent<Probe>()->on[hook] = [child] { child->SetParent(nullptr); };
        root->Destroy();
        Step();
        EXPECT_FALSE(root) << hook;
        EXPECT_TRUE(child && child->IsActive()) << hook;
    }
}

TEST_F(SceneLife, AChildMovedAwayAfterItsOwnLastHookIsDestroyedAllTheSame) {
    const auto root = Make(Family);
    const auto child = root->Find("Child");
    // By now the child has been told of its own end, so leaving the parent can't save it.
    child->GetComponent<Probe>()->on["Destroy"] = [child] { child->SetParent(nullptr); };
    root->Destroy();
    Step();
    EXPECT_FALSE(child);
}

TEST_F(SceneLife, ACloneRefersToItsOwnPartsAndStillToOutsiders) {
    const auto outsider = Add<Probe>();
    const auto original = Make(Family)->GetComponent<Probe>();
    // Filled in before cloning, with one probe from outside the tree and one from inside. The
    // clone must keep the first and swap the second for its own child.
    original->others = {outsider, original->Object().Find("Child")->GetComponent<Probe>()};

    const Ref<Probe> clone = Instantiate(original, {.position = Vec3{5, 0, 0}});
    const auto cloneChild = clone->Object().Find("Child")->GetComponent<Probe>();
    EXPECT_NE(clone, original);
    EXPECT_THAT(clone->others, ElementsAre(outsider, cloneChild));
    EXPECT_EQ(cloneChild->other, clone);
    ExpectNear(cloneChild->Position(), {5, 0, 1});
}

TEST_F(SceneLife, ACompanionIsAddedBeforeWhoeverNeedsItUnlessASubclassIsThere) {
    EXPECT_EQ(Add<Needy>()->Object().Components().front()->Class().name, "Probe");
    // Needy is listed first, yet no plain Probe is added for it, because the EarlyProbe listed
    // after it counts as one. A needless companion would make three.
    EXPECT_EQ(Make(R"({"components": {"Needy": {}, "EarlyProbe": {}}})")->Components().size(), 2u);
    EXPECT_THAT(ClassNamesOf<Probe>(), ElementsAre("EarlyProbe", "Probe"));
}

TEST_F(SceneLife, PosesFollowTheLeftHandedConventions) {
    ExpectNear(FromEuler({90, 0, 0}) * axis::Forward, {0, -1, 0});
    ExpectNear(FromEuler({0, 90, 0}) * axis::Forward, {1, 0, 0});
    // Angles come back between -180 and 180, so a yaw of 200 reads as -160.
    ExpectNear(ToEuler(FromEuler({20, 200, -30})), {20, -160, -30});
    // Looking straight down, yaw and roll turn about the same axis. The whole turn is expected
    // back as yaw.
    ExpectNear(ToEuler(FromEuler({90, 40, 0})), {90, 40, 0});
    ExpectNear(ToEuler(LookRotation({-1, 0, 0})), {0, -90, 0});

    const auto root = Make(Family);
    const auto child = root->Find("Child");
    root->SetEulerAngles({0, 90, 0});
    root->SetLocalScale(Vec3{2});
    // The child's (0, 0, 1) is doubled by the scale and turned by the yaw from +Z to +X.
    ExpectNear(child->Position(), {2, 0, 0});
    // Without Keep::LocalPose the world pose is kept, so the parent's scale and turn move into the
    // child's local values.
    child->SetParent(nullptr);
    ExpectNear(child->LocalPosition(), {2, 0, 0});
    ExpectNear(child->LocalScale(), Vec3{2});
    child->SetParent(root, Keep::LocalPose);
    // The local (2, 0, 0) is now read inside the parent: doubled to 4, and turned from +X to -Z.
    ExpectNear(child->Position(), {0, 0, -4});
    // A parent under its own child would close a loop.
    EXPECT_THROW(root->SetParent(child), std::logic_error);
}

TEST_F(SceneLife, ALoadReplacesAllThatIsNotKeptAndCreatesBeforeItStarts) {
    Resources::AddFile("Scenes/Next.json", R"({"children": {
        "A": {"components": {"Probe": {"name": "a", "other": "@B"}}}, "B": {"components": {"Probe": {"name": "b"}}}}})");
    const auto kept = Make(R"({"children": {"Child": {}}})");
    // Marking the child keeps the whole tree it belongs to, as the check on its root shows.
    kept->Find("Child")->KeepAcrossScenes();
    const auto dropped = SceneObject::Create("Dropped");

    const SceneLoad load = Scenes::Load("Next");
    Step();
    EXPECT_FALSE(load.IsDone());
    ASSERT_TRUE(AdvanceUntil([&] { return load.IsDone(); }));
    EXPECT_TRUE(kept && !dropped);
    EXPECT_EQ(Scenes::Find<Probe>()->other, Scenes::FindObject("B")->GetComponent<Probe>());
    // A refers to B although B is created after it, and the load counts as done before either has
    // started.
    EXPECT_THAT(Probe::Take(), ElementsAre("a.Create", "a.Enable", "b.Create", "b.Enable"));

    const SceneLoad missing = Scenes::Load("Nowhere");
    Step(5);
    // A load that fails doesn't report itself done, so waiting on IsDone alone would not end.
    EXPECT_FALSE(missing.IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneLife, GameTimeIsCappedScaledAndStillWhileSuspended) {
    Add<Probe>();
    frameSeconds = 1;
    Time::SetScale(2);
    Step();
    // A frame of one second at scale 2 would add 2, but the cap lets only 0.2 through.
    EXPECT_FLOAT_EQ(Time::Now(), 0.2f);

    Probe::Take();
    Application::Suspend();
    Step(3);
    Application::Resume();
    EXPECT_THAT(Probe::Take(), ElementsAre("probe.Pause", "probe.Unpause"));
    EXPECT_FLOAT_EQ(Time::Now(), 0.2f);
    // Real time counts all four frames, including the three spent suspended, during which no probe
    // was updated.
    EXPECT_FLOAT_EQ(Time::RealNow(), 4);
}

TEST_F(SceneLife, TheLoopSleepsToItsTargetFrameRate) {
    Application::SetTargetFrameRate(40);
    Add<Probe>()->on["Update"] = [] {
        if (Time::Frame() == 80) Application::Quit();
    };
    game->Run();
    // 80 frames at 40 a second take 2 seconds on the fixture's clock.
    EXPECT_NEAR(clock->Seconds(), 2, 1e-6);
}

TEST_F(SceneLife, ASecondEngineBeginsAsTheFirstDid) {
    // As a local static it outlives the restart, so it is the engine's restart that must put the 3
    // back.
    static Static<int> count{3};
    const int draw = Random::Range(0, 1'000'000);
    const auto probe = Add<Probe>();
    count = 7;
    Restart();
    EXPECT_FALSE(probe);
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(Random::Range(0, 1'000'000), draw);
}

TEST_F(SceneLife, AnEventMayBeChangedOrDestroyedWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    auto mortal = std::make_unique<Instance>();
    std::vector<int> heard;
    // Declared before the first listener so that it can capture it, and set only once the third
    // has been added.
    ListenerId removed{};
    event->Add(mortal.get(), [&](int value) {
        // The listener ends its own owner while it runs. It must still finish this call, and
        // neither it nor the second listener, which has the same owner, may be called again.
        mortal.reset();
        event->Remove(removed);
        // Added during the first Raise, this listener is not called until the second. There it
        // destroys the event that is calling it and then still uses its captures, so the call has
        // to outlive the event.
        event->Add(this, [&] {
            event.reset();
            heard.push_back(-1);
        });
        heard.push_back(value);
    });
    event->Add(mortal.get(), [&] { ADD_FAILURE() << "its owner is gone"; });
    removed = event->Add(this, [&] { ADD_FAILURE() << "it was removed"; });

    event->Raise(1);
    event->Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, -1));
}

TEST_F(SceneLife, AOneShotCallbackCanStoreItsSuccessor) {
    Callback<> callback;
    int second = 0;
    // RunOnce has to let go of the stored call before running it, since clearing afterwards would
    // wipe the successor. The first run stores it, the second counts 1, and the third finds
    // nothing to call.
    callback = {this, [&] { callback = {this, [&] { ++second; }}; }};
    for (int i = 0; i < 3; ++i) callback.RunOnce();
    EXPECT_EQ(second, 1);
}

}  // namespace
