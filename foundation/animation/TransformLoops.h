#pragma once

#include "engine/tween/Tween.h"
#include "foundation/animation/LoopingAnimKVT.h"

namespace NQExtension::inline Animation {

/// Swings between two local angles, on real time.
class ClockWiseAnimationKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<ClockWiseAnimationKVT>& fields);

    void Play() override;
    void Stop() override;

private:
    float timeDo = 0.5f;  ///< Each way.
    bool reverse = false;
    engine::Vec3 startAngle{0, 0, -15};
    engine::Vec3 endAngle{0, 0, 15};
    engine::Ease ease = engine::Ease::InOutSine;
    float rootAngle = 0;  ///< About Z, once it is stopped.
    engine::Tween currentSeq;
};

/// Pulses between two scales, on real time.
class ScaleAnimKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<ScaleAnimKVT>& fields);

    void Play() override;
    void Stop() override;

private:
    engine::Vec3 originalScale{1};
    engine::Vec3 targetScale{0.9f};
    float time = 0.5f;   ///< There,
    float time2 = 0.5f;  ///< and back.
    engine::Tween seq;
};

/// Spins about some of its own axes.
class SpinningAnimKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<SpinningAnimKVT>& fields);

    void Play() override;
    void Stop() override;

    void OnCreate() override { rootRotation = Object().LocalRotation(); }

private:
    bool spinX = false, spinY = false, spinZ = false;
    bool reverseX = false, reverseY = false, reverseZ = false;
    bool alwayUpdate = true;  ///< On real time.
    float timeDo = 5;         ///< One turn.
    engine::Tween playingTween;
    engine::Quat rootRotation;
};

/// Shakes its position again and again, on game time.
class ShakingAnimKVT : public LoopingAnimKVT {
public:
    static void Describe(engine::Fields<ShakingAnimKVT>& fields);

    void Play() override;
    void Stop() override;

    void OnCreate() override { rootPosition = Object().LocalPosition(); }

private:
    float timeDo = 0;
    float strength = 0;
    engine::Vec3 rootPosition{0};
    engine::Tween tween;
};

/// A scrolling background: slides its rectangle down by its own height, again and again, on real time.
class BGLoopKVT : public engine::Component {
public:
    static void Describe(engine::Fields<BGLoopKVT>& fields);

    void OnStart() override;

private:
    float timeMove = 0;
};

}  // namespace NQExtension::inline Animation
