#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/core/TransformConfigs.h"

namespace engine {
class AudioClip;
}

namespace NQExtension::inline Animation {

/// A decoration that plays once.
class SingleAnimationKVT : public engine::Component {
public:
    virtual void Play(engine::Callback<> finish = {}) = 0;
    virtual void Stop() = 0;
};

/// A pop with a sound: swells and settles, on real time.
class SpringAnimationKVT : public SingleAnimationKVT {
public:
    static void Describe(engine::Fields<SpringAnimationKVT>& fields);

    /// A running pop is taken to its end first.
    void Play(engine::Callback<> finish = {}) override;
    /// Skips to the end of the running phase: while it swells, the settling still follows.
    void Stop() override { animTween.Complete(); }

    void OnEnable() override;

private:
    engine::Tween ScaleTo(engine::Vec3 scale, float seconds);

    bool playOnEnable = false;
    float timeScaleUp = 0.1f;
    float timeScaleDown = 0.2f;
    engine::Vec3 startScale{1};
    engine::Vec3 scaleUp{1.2f};
    engine::Vec3 originalScale{1};
    engine::Ref<engine::AudioClip> sound;
    engine::Tween animTween;
};

/// Goes to an open pose and back to its closed one, on game time.
class YoyoTransformAnim : public SingleAnimationKVT {
public:
    static void Describe(engine::Fields<YoyoTransformAnim>& fields);

    void Play(engine::Callback<> finish = {}) override;
    /// Leaves it where it is.
    void Stop() override;
    void SetConfig(const TransformConfigs& config) { config.PasteValueTo(Object()); }

    void OnStart() override { SetConfig(closeConfig); }

private:
    TransformConfigs closeConfig;
    TransformConfigs openConfig;
    float timeOpen = 0.1f;
    float timeClose = 0.2f;
};

}  // namespace NQExtension::inline Animation
