/*
 * Three independent aids for watching a running game: a frame counter, a key-driven switch for a
 * canvas group's alpha, and a sphere drawn at an object's position. Each works from its own hook
 * and shares no state with the others.
 */
#include "foundation/tools/DebugWidgets.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace NQExtension {

using namespace engine;

const Register<FpsLoggerKVT, ToggleAlphaGroupKVT, GizmosDrawRKVT> classes;

void FpsLoggerKVT::Describe(Fields<FpsLoggerKVT>& fields) {
    fields.Add("showFps", &FpsLoggerKVT::showFps)
        .Add("fpsText", &FpsLoggerKVT::fpsText)
        .Add("goodFpsColor", &FpsLoggerKVT::goodFpsColor)
        .Add("badFpsColor", &FpsLoggerKVT::badFpsColor)
        .Add("goodFps", &FpsLoggerKVT::goodFps);
}

void FpsLoggerKVT::OnUpdate() {
    if (!showFps) return fpsText->SetText("");
    ++fpsCount;
    // Frames up to the deadline only count. With `nextTime` at 12, a frame at 12.01 shows the
    // total and moves the deadline to 13.01, so a window lasts slightly over a second.
    if (Time::Now() <= nextTime) return;
    // The limit itself counts as good: with 55, a count of 54 is bad and 55 is good.
    fpsText->SetTint(fpsCount < goodFps ? badFpsColor : goodFpsColor);
    fpsText->SetText(fmt::format("FPS: {}", fpsCount));
    fpsCount = 0;
    nextTime = Time::Now() + 1;
}

void ToggleAlphaGroupKVT::Describe(Fields<ToggleAlphaGroupKVT>& fields) { fields.Require<CanvasGroup>(); }

void ToggleAlphaGroupKVT::OnUpdate() {
    if (!Input::IsHeld(Key::U)) return;
    const Ref<CanvasGroup> canvasGroup = GetComponent<CanvasGroup>();
    // If both digits go down in one frame, the second line wins and the group is shown.
    if (Input::WasPressed(Key::Digit1)) canvasGroup->SetAlpha(0);
    if (Input::WasPressed(Key::Digit2)) canvasGroup->SetAlpha(1);
}

void GizmosDrawRKVT::Describe(Fields<GizmosDrawRKVT>& fields) {
    fields.Add("size", &GizmosDrawRKVT::size)
        .Add("selectedSize", &GizmosDrawRKVT::selectedSize)
        .Add("gizmosColor", &GizmosDrawRKVT::gizmosColor)
        .Add("selectedGizmosColor", &GizmosDrawRKVT::selectedGizmosColor)
        .Add("useWireSphere", &GizmosDrawRKVT::useWireSphere);
}

void GizmosDrawRKVT::OnDrawGizmos() {
    // Both functions take the same arguments, so one choice serves both spheres.
    const auto draw = useWireSphere ? Gizmos::DrawWireSphere : Gizmos::DrawSphere;
    draw(Position(), size, gizmosColor);
    if (isSelected) draw(Position(), selectedSize, selectedGizmosColor);
}

}  // namespace NQExtension
