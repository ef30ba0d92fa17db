/*
 * Runs a tutorial step that covers the screen except for one button. NQEManagerKVT loads the
 * overlay template, spawns it from the pool, pauses, and hands it a callback; the overlay lays its
 * mask over the button and waits for the click. FinishTutorial is the way out: it unhooks the
 * button, runs the callback, which lifts the pause, and recycles the overlay.
 */
#include "foundation/gui/ClickTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/NQEManagerKVT.h"
#include "foundation/core/PoolObjectsKVT.h"

namespace NQExtension {

using namespace engine;

namespace {

const Register<ClickTutorial, TutorialHoleController> classes;

std::string Text(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

}  // namespace

void ClickTutorial::Describe(Fields<ClickTutorial>& fields) {
    fields.Include<RecyclableObjectKVT>()
        .Add("root", &ClickTutorial::root)
        .Add("mask", &ClickTutorial::mask)
        .Add("handAnim", &ClickTutorial::handAnim);
}

void ClickTutorial::Show(Ref<Button> button, Callback<> finish) {
    // Set before the test below, as FinishTutorial does nothing unless it is true.
    isShowing = true;
    onFinish = std::move(finish);
    if (!button || !button->Object().IsActive()) return FinishTutorial();

    currentButton = button;
    button->OnClick.Add(this, &ClickTutorial::FinishTutorial);
    handAnim->SetTrigger("Play");
    Cover(*button->GetComponent<RectTransform>());
}

void ClickTutorial::Cover(const RectTransform& spared) {
    root->Object().SetLocalScale(Vec3(1));
    root->SetAnchors({0, 0}, {1, 1});
    root->SetOffsets({}, {});
    // The pivots must agree, since a position places the pivot: with different ones, equal sizes
    // and positions would still leave the mask beside the button.
    mask->SetPivot(spared.Pivot());
    mask->SetSize(spared.Size());
    mask->Object().SetPosition(spared.Position());

    Log::Info("Root: {}", Text(root->OffsetMin()));
    Log::Info("Tutorial for {}: ", spared.Object().Name());
    Log::Info("Button Position: {}", Text(spared.Position()));
    Log::Info("Mask Position: {}", Text(mask->Position()));
}

void ClickTutorial::FinishTutorial() {
    // The click and OnDisable both lead here. The flag is cleared first, so a second entry, such
    // as when recycling disables the overlay, finds nothing to do.
    if (!std::exchange(isShowing, false)) return;
    if (const Ref<Button> button = std::exchange(currentButton, {})) button->OnClick.Remove(this);
    onFinish.RunOnce();
    Recycle();
}

void TutorialHoleController::Describe(Fields<TutorialHoleController>& fields) { fields.Require<RectTransform>(); }

bool TutorialHoleController::IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera>) {
    // True means that the graphic catches the finger, so a disabled hole leaves the cover solid.
    if (!IsActiveAndEnabled()) return true;
    if (!m_RectTransform) m_RectTransform = GetComponent<RectTransform>();
    IsInTutorialZone = m_RectTransform->ContainsScreenPoint(screenPoint);
    return !*IsInTutorialZone;
}

void ClickTutorialData::Describe(Fields<ClickTutorialData>& fields) {
    fields.Add("AnchoredPosition", &ClickTutorialData::AnchoredPosition)
        .Add("AnchorMin", &ClickTutorialData::AnchorMin)
        .Add("AnchorMax", &ClickTutorialData::AnchorMax)
        .Add("SizeDelta", &ClickTutorialData::SizeDelta);
}

void ListClickTutorialData::Describe(Fields<ListClickTutorialData>& fields) {
    fields.Add("Steps", &ListClickTutorialData::Steps);
}

Ref<ClickTutorial> NQEManagerKVT::GetTutorialPrefab() {
    return tutorialPrefab = Resources::Load<ClickTutorial>("ClickTutorial");
}

void NQEManagerKVT::ShowClickTutorial(Ref<Canvas> canvas, Ref<Button> button, Callback<> finish) {
    // A call made while a step is showing is dropped, and its finish does not run.
    if (isShowingClickTutorial) return;
    if (!GetTutorialPrefab()) {
        Log::Error("The template ClickTutorial is missing, so the tutorial step is skipped.");
        // Running finish lets a sequence that waits on it go on; no pause has been taken yet.
        return finish();
    }

    const Ref<ClickTutorial> overlay = PoolObjectsKVT::Ins()->Spawn(tutorialPrefab, canvas->Object());
    // Flag and pause come before Show, which runs the callback at once if the button is inactive;
    // set afterwards, both would stay on.
    isShowingClickTutorial = true;
    Pause();
    overlay->Show(button, {this, [this, finish] {
                               // Cleared before finish runs, so that finish can ask for the next
                               // step.
                               isShowingClickTutorial = false;
                               UnPause();
                               finish();
                           }});
}

}  // namespace NQExtension
