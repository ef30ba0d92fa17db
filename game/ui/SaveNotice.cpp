/*
 * Polls the save state in each update and shows or hides a panel to match. Each failing update
 * moves the time of the last failure forward, so a single new failure starts the wait for hiding
 * again.
 */
#include "game/ui/SaveNotice.h"

#include "engine/core/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace {
const Register<SaveNotice> classes;

constexpr float PopSeconds = 0.3f;
constexpr float PoppedFrom = 0.6f;  ///< Of the full size.
}  // namespace

void SaveNotice::Describe(Fields<SaveNotice>& fields) {
    fields.Add("panel", &SaveNotice::panel).Add("hint", &SaveNotice::hint);
    fields.Add("roomHint", &SaveNotice::roomHint).Add("otherHint", &SaveNotice::otherHint);
    fields.Add("steadySeconds", &SaveNotice::steadySeconds);
}

bool SaveNotice::IsShowing() const { return panel->IsActive(); }

void SaveNotice::OnCreate() { panel->SetActive(false); }

void SaveNotice::OnUpdate() {
    if (Prefs::IsSaveFailing()) {
        lastFailureTime = Time::RealNow();
        if (hint) hint->SetText(Prefs::IsSaveOutOfRoom() ? roomHint : otherHint);
        // Tests the panel's own flag, so the pop starts once and not anew in each failing update.
        if (!panel->IsActiveSelf()) Show(true);
    } else if (panel->IsActiveSelf() && Time::RealNow() - lastFailureTime >= steadySeconds) {
        Show(false);
    }
}

void SaveNotice::Show(bool isShowing) {
    panel->SetActive(isShowing);
    // A pop still running would go on writing the scale that is set below.
    popTween.Kill();
    if (!isShowing) return;
    panel->SetLocalScale(Vec3(PoppedFrom));
    popTween = tween::Scale(this, panel, Vec3(1), PopSeconds).SetEase(Ease::OutBack).SetRealTime();
}
