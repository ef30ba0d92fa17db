#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace NQExtension::inline GUI {

enum class GraphicState { Visible, Hidden };

/// How a look is reached.
struct GraphicAnimConfigs {
    static void Describe(engine::Fields<GraphicAnimConfigs>& fields);

    engine::Ease Ease = engine::Ease::OutQuad;
    float TimeDo = 0.5f;  ///< Real seconds.
};

struct GraphicFadeConfig : GraphicAnimConfigs {
    static void Describe(engine::Fields<GraphicFadeConfig>& fields);

    float Alpha = 0;
};

struct MoveConfigs : GraphicAnimConfigs {
    static void Describe(engine::Fields<MoveConfigs>& fields);

    engine::Vec2 AnchorPosition{0};
};

struct ScaleConfigs : GraphicAnimConfigs {
    static void Describe(engine::Fields<ScaleConfigs>& fields);

    engine::Vec3 Scale{0};
};

/// Takes one property of its object between a visible and a hidden look, on real time.
class BaseGraphicAnimKVT : public engine::Component {
public:
    static void Describe(engine::Fields<BaseGraphicAnimKVT>& fields);

    /// Jumps to the opposite look, and animates from there.
    virtual void PlayAnimation(GraphicState state, engine::Callback<> finish = {}) = 0;
    /// Stops where it is; its `finish` never runs.
    virtual void KillAnimation() = 0;
    virtual void SetState(GraphicState state) = 0;

    bool ControlByGUIAnim = true;
    bool mustWait = true;  ///< Off, a `GraphicScaleKVT` reports its finish as it starts.
};

template <class T>
class GraphicAnimKVT : public BaseGraphicAnimKVT {
public:
    static void Describe(engine::Fields<GraphicAnimKVT>& fields) {
        fields.template Include<BaseGraphicAnimKVT>()
            .Add("delayPlay", &GraphicAnimKVT::delayPlay)
            .Add("visibleConfigs", &GraphicAnimKVT::visibleConfigs)
            .Add("hiddenConfigs", &GraphicAnimKVT::hiddenConfigs);
    }

    const T& GetConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? visibleConfigs : hiddenConfigs;
    }
    const T& GetOpositeConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
    }

    void KillAnimation() override { doingTween.Kill(); }
    void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }

protected:
    virtual void ApplyConfigs(const T& config) = 0;

    /// Ends what runs, and shows the look from which the way to `state` starts.
    void Rewind(GraphicState state) {
        KillAnimation();
        ApplyConfigs(GetOpositeConfigs(state));
    }

    void Run(const engine::Tween& tween, const T& config, engine::Callback<> finish) {
        doingTween = tween.SetEase(config.Ease).SetRealTime().OnComplete(std::move(finish));
    }

    float delayPlay = 0;       ///< Real seconds. A fade does not wait.
    engine::Tween doingTween;  ///< The delay, then the animation.

private:
    T visibleConfigs;
    T hiddenConfigs;
};

/// The alpha of its canvas group.
class GraphicFadeKVT : public GraphicAnimKVT<GraphicFadeConfig> {
public:
    static void Describe(engine::Fields<GraphicFadeKVT>& fields);

    void PlayAnimation(GraphicState state, engine::Callback<> finish = {}) override;

protected:
    void ApplyConfigs(const GraphicFadeConfig& config) override;
};

/// The anchored position of its rectangle.
class GraphicMoveKVT : public GraphicAnimKVT<MoveConfigs> {
public:
    static void Describe(engine::Fields<GraphicMoveKVT>& fields);

    void PlayAnimation(GraphicState state, engine::Callback<> finish = {}) override;

protected:
    void ApplyConfigs(const MoveConfigs& config) override;
};

/// The local scale of its object, which need not be on a canvas.
class GraphicScaleKVT : public GraphicAnimKVT<ScaleConfigs> {
public:
    void PlayAnimation(GraphicState state, engine::Callback<> finish = {}) override;

protected:
    void ApplyConfigs(const ScaleConfigs& config) override;
};

}  // namespace NQExtension::inline GUI
