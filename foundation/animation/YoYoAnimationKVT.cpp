/*
 * Moves an object between two points with a routine that awaits one tween or pause after another.
 * Play restarts the routine, which takes its end points from Path and its timings from Legs, then
 * loops until Stop. Derived classes change the motion by overriding Legs, JumpsBack or Stop.
 */
#include "foundation/animation/YoYoAnimationKVT.h"

#include "engine/render/Gizmos.h"

namespace NQExtension::inline Animation {

using namespace engine;

const Register<YoYoAnimationKVT, ComplexYoyoAnimationKVT> classes;

void BaseYoyoAnimationKVT::Describe(Fields<BaseYoyoAnimationKVT>& fields) {
    using Self = BaseYoyoAnimationKVT;
    fields.Include<LoopingAnimKVT>()
        .Add("reverse", &Self::reverse)
        .Add("distance", &Self::distance)
        .Add("timeDo1", &Self::timeDo1)
        .Add("timeDo2", &Self::timeDo2)
        .Add("timeDelay", &Self::timeDelay)
        .Add("useStay", &Self::useStay)
        .Add("timeStay1", &Self::timeStay1)
        .Add("timeStay2", &Self::timeStay2)
        .Add("gizmosSize", &Self::gizmosSize)
        .Add("ease", &Self::ease)
        .Add("axis", &Self::axis)
        .Add("pivot", &Self::pivot)
        .Add("alwayUpdate", &Self::alwayUpdate);
}

void BaseYoyoAnimationKVT::Play() {
    // The qualified call skips the override in YoYoAnimationKVT, whose glide home would compete
    // with the new routine for the position.
    BaseYoyoAnimationKVT::Stop();
    StartRoutine(IEPlay());
}

void BaseYoyoAnimationKVT::Stop() {
    // Both must end: the tween moves the object, and the routine would start the next tween.
    playingTween.Kill();
    StopAllRoutines();
}

void BaseYoyoAnimationKVT::OnDrawGizmos() {
    // The path is in the parent's space, so its ends are converted for drawing. Without a parent,
    // local and world positions are the same.
    const Ref<SceneObject> parent = Object().Parent();
    for (const Vec3& end : Path())
        Gizmos::DrawWireSphere(parent ? parent->ToWorld(end) : end, gizmosSize, colors::Yellow);
}

std::array<Vec3, 2> BaseYoyoAnimationKVT::Path() const {
    // Indexed by AnimPivot. With a distance of 0.1, Center runs from 0.05 before `root` to 0.05
    // after it, and Negative from 0.1 before it up to `root`.
    constexpr float ShareBehind[] = {0, 0.5f, 1};
    Vec3 way{0};
    way[static_cast<int>(axis)] = distance;
    const Vec3 start = root - way * ShareBehind[static_cast<int>(pivot)];
    return reverse ? std::array{start + way, start} : std::array{start, start + way};
}

Routine BaseYoyoAnimationKVT::IEPlay() {
    // Ends and timings are fixed here until the next Play, while `ease`, `useStay` and
    // `alwayUpdate` are read again as the loop runs.
    const auto [start, end] = Path();
    const auto [out, back] = Legs();
    Object().SetLocalPosition(start);
    co_await WaitFor(timeDelay);

    while (true) {
        co_await MoveTo(end, out.move);
        if (useStay) co_await WaitFor(out.stay);
        // A jump replaces the whole way back, so the second leg's move and stay go unused.
        if (JumpsBack()) {
            Object().SetLocalPosition(start);
            continue;
        }
        co_await MoveTo(start, back.move);
        if (useStay) co_await WaitFor(back.stay);
    }
}

Tween BaseYoyoAnimationKVT::MoveTo(Vec3 position, float seconds) {
    return playingTween = tween::LocalMove(this, Object(), position, seconds).SetEase(ease).SetRealTime(alwayUpdate);
}

Wait BaseYoyoAnimationKVT::WaitFor(float seconds) const {
    return alwayUpdate ? RealSeconds(seconds) : Seconds(seconds);
}

void YoYoAnimationKVT::Describe(Fields<YoYoAnimationKVT>& fields) {
    fields.Include<BaseYoyoAnimationKVT>().Add("restart", &YoYoAnimationKVT::restart);
}

void YoYoAnimationKVT::Stop() {
    BaseYoyoAnimationKVT::Stop();
    // This has to follow the base Stop, which would kill the glide. The glide is kept in
    // `playingTween`, so the next Play ends it.
    ReturnToRoot();
}

std::array<BaseYoyoAnimationKVT::Leg, 2> ComplexYoyoAnimationKVT::Legs() const {
    std::array<Leg, 2> legs = BaseYoyoAnimationKVT::Legs();
    // The first leg is the first one played, from whichever end. With times of 1 and 3 seconds, a
    // reversed start takes 3 for its first move and 1 for the second, so each direction keeps its
    // time.
    if (reverse) std::swap(legs[0], legs[1]);
    return legs;
}

}  // namespace NQExtension::inline Animation
