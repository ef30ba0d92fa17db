/*
 * Runs decorations that repeat: a sprite's fade as one looping sequence of tweens, a label's
 * growing text and a cycle of colours as routines, and a texture scroll as a small step each
 * frame. For the first three, `Play` ends the earlier run before it starts another, since two at
 * once would write the same alpha, text or tint.
 */
#include "foundation/animation/LookLoops.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/core/StringExtensionKVT.h"
#include "foundation/gui/CanvasUIExtension.h"

namespace NQExtension::inline Animation {

using namespace engine;

const Register<FadingSpriteRendererKVT, LoadingTextAnimKVT, ColoringAnimKVT, MaterialOffsetAnimKVT> classes;

void FadingSpriteRendererKVT::Describe(Fields<FadingSpriteRendererKVT>& fields) {
    fields.Include<LoopingAnimKVT>()
        .Add("mainSR", &FadingSpriteRendererKVT::mainSR)
        .Add("timeDo", &FadingSpriteRendererKVT::timeDo)
        .Add("timeDo2", &FadingSpriteRendererKVT::timeDo2)
        .Add("fadeFull", &FadingSpriteRendererKVT::fadeFull)
        .Add("fade", &FadingSpriteRendererKVT::fade)
        .Add("loop", &FadingSpriteRendererKVT::loop);
}

void FadingSpriteRendererKVT::Play() {
    if (!mainSR) return;
    fading.Kill();
    // The sequence ends each round at `fade`, so starting there makes all rounds alike. With the
    // defaults, alpha goes from 0.5 to 1 in one second and back in another.
    CanvasUIExtension::SetAlpha(mainSR, fade);
    fading = Sequence(this)
                 .Append(tween::Fade(this, mainSR, fadeFull, timeDo).SetEase(Ease::InOutSine))
                 .Append(tween::Fade(this, mainSR, fade, timeDo2).SetEase(Ease::InOutSine))
                 .SetLoops(loop == 0 ? 1 : loop)
                 .SetRealTime();
}

void FadingSpriteRendererKVT::Stop() {
    fading.Kill();
    // Rests at `fadeFull`, not at the `fade` that a run starts from.
    if (mainSR) CanvasUIExtension::SetAlpha(mainSR, fadeFull);
}

void LoadingTextAnimKVT::Describe(Fields<LoadingTextAnimKVT>& fields) {
    fields.Include<LoopingAnimKVT>()
        .Add("prefix", &LoadingTextAnimKVT::prefix)
        .Add("pattern", &LoadingTextAnimKVT::pattern)
        .Add("loop", &LoadingTextAnimKVT::loop)
        .Add("time", &LoadingTextAnimKVT::time);
}

void LoadingTextAnimKVT::Play() {
    Stop();
    StartRoutine(IEPlay());
}

Routine LoadingTextAnimKVT::IEPlay() {
    const Ref<Label> mainText = GetComponent<Label>();
    // The count includes 0 and `loop` itself, so a round has `loop` + 1 steps: with 3 it goes 0,
    // 1, 2, 3, 0, which at 0.5 seconds a step takes 2 seconds. The label is tested again after
    // each wait.
    for (int count = 0; mainText; count = count < loop ? count + 1 : 0) {
        mainText->SetText(prefix + StringExtensionKVT::Loop(pattern, count));
        co_await RealSeconds(time);
    }
}

void ColoringAnimKVT::Describe(Fields<ColoringAnimKVT>& fields) {
    fields.Include<LoopingAnimKVT>()
        .Add("timeDo", &ColoringAnimKVT::timeDo)
        .Add("ease", &ColoringAnimKVT::ease)
        .Add("colors", &ColoringAnimKVT::colors);
}

void ColoringAnimKVT::OnCreate() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    // The image is looked for only without a sprite renderer, so one target at most is tinted.
    if (!spriteRenderer) image = GetComponent<Image>();
}

void ColoringAnimKVT::Play() {
    Stop();
    // An empty list must not reach `IEPlay`, which indexes the colours and takes a remainder by
    // their number.
    if (!colors.empty() && (spriteRenderer || image)) StartRoutine(IEPlay());
}

void ColoringAnimKVT::Stop() {
    // The routine and the tween it waits for are ended separately. A tween left running would tint
    // over the first colour, set below.
    tween::Kill(TweenId());
    StopAllRoutines();
    if (colors.empty()) return;
    if (spriteRenderer) spriteRenderer->SetTint(colors.front());
    if (image) image->SetTint(colors.front());
}

Routine ColoringAnimKVT::IEPlay() {
    // With three colours the index goes 0, 1, 2, 0. `Play` has just set the first colour through
    // `Stop`, so a run's first tween changes nothing visible and holds that colour for `timeDo`.
    for (std::size_t i = 0;; i = (i + 1) % colors.size()) {
        const Tween colorTween = spriteRenderer ? tween::Tint(this, spriteRenderer, colors[i], timeDo)
                                                : tween::Tint(this, image, colors[i], timeDo);
        co_await colorTween.SetEase(ease).SetId(TweenId());
    }
}

// The instance id keeps one component's `Stop` from killing the tween of another.
std::string ColoringAnimKVT::TweenId() const { return "ColoringAnim" + std::to_string(InstanceId()); }

void MaterialOffsetAnimKVT::Describe(Fields<MaterialOffsetAnimKVT>& fields) {
    fields.Include<LoopingAnimKVT>().Add("deltaSpeed", &MaterialOffsetAnimKVT::deltaSpeed);
}

void MaterialOffsetAnimKVT::OnCreate() { render = GetComponent<Renderer>(); }

void MaterialOffsetAnimKVT::OnUpdate() {
    // Scaling by the frame's time makes the speed independent of the frame rate: 0.5 a second adds
    // 0.01 in a frame of 0.02 seconds. Stopping keeps the offset, so playing goes on from there.
    if (isPlaying && render) render->OwnMaterial().textureOffset += deltaSpeed * Time::Delta();
}

}  // namespace NQExtension::inline Animation
