#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "foundation/animation/LoopingAnimKVT.h"

namespace NQExtension::inline Animation {

enum class AnimAxis { X, Y, Z };

/// Where a path lies from its object's own place: ahead of it, around it or behind it.
enum class AnimPivot { Positive, Center, Negative };

/// Moves its object back and forth along one local axis, about the place where it was created.
class BaseYoyoAnimationKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<BaseYoyoAnimationKVT>& fields);

    void Play() override;
    /// Leaves it where it is.
    void Stop() override;

    void OnCreate() override { root = Object().LocalPosition(); }
    void OnDrawGizmos() override;

protected:
    /// The seconds of one move, and of the stay after it.
    struct Leg {
        float move;
        float stay;
    };

    /// The way out and the way back.
    virtual std::array<Leg, 2> Legs() const { return {{{timeDo1, timeStay1}, {timeDo2, timeStay2}}}; }
    virtual bool JumpsBack() const { return false; }
    void ReturnToRoot() { MoveTo(root, timeDo1); }

    bool reverse = false;  ///< Starts from the far end.

private:
    std::array<engine::Vec3, 2> Path() const;
    engine::Routine IEPlay();
    engine::Tween MoveTo(engine::Vec3 position, float seconds);
    engine::Wait WaitFor(float seconds) const;

    float distance = 0.1f;
    float timeDo1 = 1;
    float timeDo2 = 1;
    float timeDelay = 0;
    bool useStay = false;
    float timeStay1 = 0;
    float timeStay2 = 0;
    float gizmosSize = 0.1f;
    engine::Ease ease = engine::Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    bool alwayUpdate = true;  ///< On real time.
    engine::Tween playingTween;
    engine::Vec3 root{0};
};

/// Plays whenever it is enabled, and glides home when it is stopped.
class YoYoAnimationKVT : public BaseYoyoAnimationKVT {
public:
    static void Describe(engine::Fields<YoYoAnimationKVT>& fields);

    void Stop() override;

protected:
    bool MustStartInEnable() const override { return true; }
    bool JumpsBack() const override { return restart; }

private:
    bool restart = false;
};

/// Each direction keeps its own timing, whichever end it starts from.
class ComplexYoyoAnimationKVT : public BaseYoyoAnimationKVT {
protected:
    std::array<Leg, 2> Legs() const override;
};

}  // namespace NQExtension::inline Animation
