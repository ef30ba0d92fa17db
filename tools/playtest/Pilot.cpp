/*
 * Plays the game with simulated thumbs, the left on the joystick and the right on a held button.
 * `WalkTo` is the main loop: several times a second it picks a waypoint, then a heading, and
 * `Steer` turns that into a position of the stick, while `Tick` runs each frame and clears the
 * screen if allowed. `isSteering` tells whether the left thumb is down; `Steer` and `LetGo` alone
 * change it, so that each touch is begun and ended once. All deadlines are on the simulated clock.
 */
#include "tools/playtest/Pilot.h"

#include <algorithm>

#include "engine/input/InputFeed.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/HitTest.h"
#include "game/actors/NavmeshAgentControllerKVT.h"
#include "game/actors/PlayerKVT.h"
#include "game/actors/WorkerKeeperKVT.h"
#include "game/app/Game.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Steps.h"

namespace playtest {
namespace {

constexpr InputFeed::Finger LeftThumb = 1001;
constexpr InputFeed::Finger RightThumb = 1002;
constexpr double LongestWalk = 120;
constexpr double SecondsPerThought = 1.0 / 15;

bool IsInterrupted() { return Application::IsSuspended() || Time::Scale() == 0; }

Vec2 StickCenter() { return Vec2(Screen::Size()) * Vec2{0.25f, 0.35f}; }

/// The next corner of the way that is not already underfoot.
Vec3 NextWaypoint(Vec3 from, Vec3 goal) {
    for (const Vec3& corner : NavMesh::CalculatePath(from, goal).corners) {
        // A corner this close, such as the start of the path, would give a heading that means
        // little. If no corner is farther off, the goal itself is the waypoint.
        if (glm::length(Flat(corner - from)) > 0.45f) return corner;
    }
    return goal;
}

/// How far the body gets that way before something that the navigation mesh does not know stops it.
float RoomAhead(Vec3 from, Vec3 heading, float wanted) {
    const QueryFilter obstacles{LayerMask::Of({"Block", "Barrier"}), Triggers::Ignore};
    const auto hit = Physics::Cast(Shape::Sphere(from + axis::Up, 0.48f), heading, wanted, obstacles);
    return hit ? hit->distance : wanted;
}

/// How near the keeper comes to someone who runs straight on for a while.
float ClosestCall(const WorkerKeeperKVT& keeper, Vec3 runner, Vec3 velocity, float seconds) {
    // Simulates the chase in steps of 0.1 seconds, 14 of them for 1.4 seconds. The keeper starts
    // at its present velocity and turns towards the runner only as fast as its acceleration
    // allows, so a runner who doubles back can slip past.
    constexpr float Step = 0.1f;
    const NavAgent& agent = keeper.AgentController->Agent();
    Vec3 place = keeper.Position();
    Vec3 pace = agent.velocity;
    float closest = 1e9f;
    for (int step = 0; static_cast<float>(step) * Step < seconds; ++step) {
        pace = MoveTowards(pace, Normalized(Flat(runner - place)) * agent.speed, agent.acceleration * Step);
        place += pace * Step;
        runner += velocity * Step;
        closest = std::min(closest, glm::length(Flat(runner - place)));
    }
    return closest;
}

/// The heading that gains most on the waypoint without running into a block or a keeper.
Vec3 ChooseHeading(Vec3 waypoint, const std::vector<Ref<WorkerKeeperKVT>>& keepers) {
    constexpr float RunSpeed = 7.5f;
    constexpr float Foresight = 1.4f;
    const Vec3 from = Player()->Position();
    const Vec3 straight = Normalized(Flat(waypoint - from));
    const float reach = std::min(2.5f, glm::length(Flat(waypoint - from)));
    const bool isHunted = WorkerKeeperKVT::IsPlayerStealing() && Player()->CanAttack();

    const auto merit = [&](Vec3 heading) {
        // Straight on earns 1, sideways 0, and lost room costs up to 3. If a block leaves half of
        // the reach free, straight on scores 1 - 1.5 = -0.5, and a free sidestep at 0 wins.
        float score = glm::dot(heading, straight) - 3 * (1 - RoomAhead(from, heading, reach) / reach);
        if (!isHunted) return score;
        // While hunted, a heading that the mesh cuts off within 5 units may be a trap. The
        // straight one is exempt, as it follows the way to the waypoint.
        if (heading != straight && NavMesh::Raycast(from, from + heading * 5.0f)) score -= 1.5f;
        for (const auto& keeper : keepers) {
            // Costs 2 for each unit that the keeper would come inside its attack range plus 1.3.
            // With a range of 2, a closest call of 2.3 is 1 unit inside 3.3 and costs 2.
            score -= 2 * std::max(0.0f, keeper->AttackRange + 1.3f -
                                            ClosestCall(*keeper, from, heading * RunSpeed, Foresight));
        }
        return score;
    };
    std::pair<float, Vec3> best{merit(straight), straight};
    // Tries the other headings in steps of 15 degrees. Even the nearest earns no more than cos 15°
    // = 0.97, so only a clear straight way ends the search early, before the first turn.
    for (int turn = 1; turn < 24 && best.first < 0.99f; ++turn) {
        const Vec3 heading = AngleAxis(15.0f * static_cast<float>(turn), axis::Up) * straight;
        if (const float score = merit(heading); score > best.first) best = {score, heading};
    }
    return best.second;
}

}  // namespace

Pilot::~Pilot() { LetGo(); }

bool Pilot::WalkTo(Ref<SceneObject> target, float radius, const Condition& done) {
    const auto keepers = Scenes::FindAll<WorkerKeeperKVT>();
    const double deadline = play.Seconds() + LongestWalk;
    const int framesPerThought = std::max(1, play.FramesIn(SecondsPerThought));
    bool arrived = false;
    for (int frame = 0; target && target->IsActive() && play.Seconds() < deadline; ++frame) {
        // Worked out anew in each frame, because the target may move. If the mesh has no point
        // within 6 units, the target's own position has to do.
        const Vec3 goal = NavMesh::SamplePosition(target->Position(), 6).value_or(target->Position());
        const Vec3 gap = goal - Player()->Position();
        // Distance is measured on the flat, so the height is checked apart: standing right below a
        // target on another floor is no arrival.
        arrived = (glm::length(Flat(gap)) <= radius && std::abs(gap.y) < 2) || (done && done());
        if (arrived) break;
        // At 60 frames a second this thinks in every 4th frame, and also at once when the thumb is
        // up, as it is after `ClearScreen`.
        if (frame % framesPerThought == 0 || !isSteering)
            Steer(ChooseHeading(NextWaypoint(Player()->Position(), goal), keepers));
        Tick();
    }
    LetGo();
    if (play.Seconds() >= deadline) {
        const Vec3 at = Player()->Position();
        fmt::print("stuck at {:.1f} {:.1f} {:.1f} on the way to {}\n", at.x, at.y, at.z, target->Path());
    }
    play.Step(2);
    // Asked once more, as the frames since the thumb was lifted may have fulfilled it.
    return arrived || (done && done());
}

// The thumb lands on the centre first and is then pushed outwards. Turning the direction back by
// the camera's yaw makes x and z the right and up of the screen. At 1280 by 720 the centre is 320,
// 252 and the push is 108 pixels.
void Pilot::Steer(Vec3 direction) {
    if (!std::exchange(isSteering, true)) InputFeed::FingerDown(LeftThumb, StickCenter());
    const Vec3 onScreen = AngleAxis(-Camera::Main()->Object().EulerAngles().y, axis::Up) * direction;
    InputFeed::FingerMove(LeftThumb, StickCenter() + Vec2{onScreen.x, onScreen.z} * (0.15f * Screen::Size().y));
}

void Pilot::LetGo() {
    if (std::exchange(isSteering, false)) InputFeed::FingerUp(LeftThumb);
}

void Pilot::Tick() {
    play.Step();
    if (clearsScreen) ClearScreen();
}

// The screen is cleared first, because a popup could cover the button. A button that is missing
// throws from `ObjectAt`, while one out of reach gives false. The thumb is lifted whether or not
// the condition came to hold.
bool Pilot::Hold(std::string_view button, const Condition& done, double seconds) {
    if (clearsScreen) ClearScreen();
    const auto point = HitTest::ReachablePoint(ObjectAt(button));
    if (!point) return false;
    InputFeed::FingerDown(RightThumb, *point);
    const bool isDone = WaitUntil(done, seconds);
    InputFeed::FingerUp(RightThumb);
    play.Step();
    return isDone;
}

// The condition is asked before the clock, so one that already holds costs no frame, and one that
// comes true on the last frame still counts.
bool Pilot::WaitUntil(const Condition& done, double seconds) {
    const double deadline = play.Seconds() + seconds;
    while (!done()) {
        if (play.Seconds() >= deadline) return false;
        play.Step();
    }
    return true;
}

bool Pilot::Tap(const SceneObject& object) {
    const auto point = HitTest::ReachablePoint(object);
    if (!point) return false;
    InputFeed::Tap(*point);
    play.Step(2);
    return true;
}

// Collects first and taps afterwards, since a tap runs frames that can change the tree being
// visited. A failed `Tap` runs none, so the next candidate is still as it was found. The order in
// the scene decides, not the order of the names.
bool Pilot::TapAny(std::initializer_list<std::string_view> names, Ref<SceneObject> root) {
    std::vector<Ref<SceneObject>> named;
    const auto note = [&](SceneObject& object) {
        if (object.IsActive() && std::ranges::count(names, PlainName(object))) named.emplace_back(object);
    };
    for (const SceneObject* top : Scenes::Roots()) {
        if (!root) top->Visit(Search::ActiveOnly, note);
    }
    if (root) root->Visit(Search::ActiveOnly, note);
    return std::ranges::any_of(named, [this](const auto& object) { return Tap(*object); });
}

void Pilot::ClearScreen() {
    if (!IsInterrupted()) return;
    LetGo();
    const double deadline = play.Seconds() + 30;
    while (IsInterrupted()) {
        if (play.Seconds() > deadline) throw StepFailure("the game stays paused, and nothing on the screen closes");
        play.Advance(0.25);
        TapAny({"Claim", "Continue", "NoThanks", "Close", "Take"});
    }
    play.Advance(0.4);
}

}  // namespace playtest
