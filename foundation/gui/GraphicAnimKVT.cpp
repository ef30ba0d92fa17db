/*
 * Animates the alpha, anchored position or local scale of an object between a visible and a hidden
 * look. Each PlayAnimation calls Rewind, which kills the running tween and snaps to the opposite
 * look, and then tweens to the look asked for. A move or a scale first waits for `delayPlay`.
 */
#include "foundation/gui/GraphicAnimKVT.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace NQExtension::inline GUI {

using namespace engine;

const Register<GraphicFadeKVT, GraphicMoveKVT, GraphicScaleKVT> classes;

void GraphicAnimConfigs::Describe(Fields<GraphicAnimConfigs>& fields) {
    fields.Add("Ease", &GraphicAnimConfigs::Ease).Add("TimeDo", &GraphicAnimConfigs::TimeDo);
}

void GraphicFadeConfig::Describe(Fields<GraphicFadeConfig>& fields) {
    fields.Include<GraphicAnimConfigs>().Add("Alpha", &GraphicFadeConfig::Alpha);
}

void MoveConfigs::Describe(Fields<MoveConfigs>& fields) {
    fields.Include<GraphicAnimConfigs>().Add("AnchorPosition", &MoveConfigs::AnchorPosition);
}

void ScaleConfigs::Describe(Fields<ScaleConfigs>& fields) {
    fields.Include<GraphicAnimConfigs>().Add("Scale", &ScaleConfigs::Scale);
}

void BaseGraphicAnimKVT::Describe(Fields<BaseGraphicAnimKVT>& fields) {
    fields.Add("ControlByGUIAnim", &BaseGraphicAnimKVT::ControlByGUIAnim)
        .Add("mustWait", &BaseGraphicAnimKVT::mustWait);
}

void GraphicFadeKVT::Describe(Fields<GraphicFadeKVT>& fields) {
    // The methods below use the canvas group without a null check, so the object has to have one.
    fields.Include<GraphicAnimKVT>().Require<CanvasGroup>();
}

void GraphicFadeKVT::PlayAnimation(GraphicState state, Callback<> finish) {
    // With an alpha of 1 for visible and 0 for hidden, a fade to visible drops to 0 and climbs to
    // 1, even if the group stood at 0.6.
    Rewind(state);
    const GraphicFadeConfig& config = GetConfigs(state);
    Run(tween::Fade(this, GetComponent<CanvasGroup>(), config.Alpha, config.TimeDo), config, std::move(finish));
}

void GraphicFadeKVT::ApplyConfigs(const GraphicFadeConfig& config) {
    GetComponent<CanvasGroup>()->SetAlpha(config.Alpha);
}

void GraphicMoveKVT::Describe(Fields<GraphicMoveKVT>& fields) {
    fields.Include<GraphicAnimKVT>().Require<RectTransform>();
}

void GraphicMoveKVT::PlayAnimation(GraphicState state, Callback<> finish) {
    Rewind(state);
    // The config is copied into the callback, so a change to it during the delay does not affect
    // this run.
    doingTween = tween::DelayedCall(this, delayPlay, [this, config = GetConfigs(state), finish] {
        const Tween move = tween::To(this, GetComponent<RectTransform>(), &RectTransform::AnchoredPosition,
                                     &RectTransform::SetAnchoredPosition, config.AnchorPosition, config.TimeDo);
        // Run puts the move in `doingTween` in place of the finished delay, so KillAnimation
        // reaches whichever of the two is current.
        Run(move, config, finish);
    });
}

void GraphicMoveKVT::ApplyConfigs(const MoveConfigs& config) {
    GetComponent<RectTransform>()->SetAnchoredPosition(config.AnchorPosition);
}

void GraphicScaleKVT::PlayAnimation(GraphicState state, Callback<> finish) {
    // With `mustWait` off, the caller is told here, ahead of the rewind and the delay, and can go
    // on while the object still scales.
    if (!mustWait) finish.RunOnce();
    Rewind(state);
    doingTween = tween::DelayedCall(this, delayPlay, [this, config = GetConfigs(state), finish] {
        Run(tween::Scale(this, Object(), config.Scale, config.TimeDo), config, finish);
    });
}

void GraphicScaleKVT::ApplyConfigs(const ScaleConfigs& config) { Object().SetLocalScale(config.Scale); }

}  // namespace NQExtension::inline GUI
