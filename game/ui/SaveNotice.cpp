#include "game/ui/SaveNotice.h"

#include "engine/core/Prefs.h"
#include "engine/scene/SceneObject.h"

namespace {
const Register<SaveNotice> classes;

constexpr float PopSeconds = 0.3f;
constexpr float PoppedFrom = 0.6f;  ///< Of the full size.
}  // namespace

void SaveNotice::Describe(Fields<SaveNotice>& fields) { fields.Add("panel", &SaveNotice::panel); }

bool SaveNotice::IsShowing() const { return panel->IsActive(); }

void SaveNotice::OnCreate() { panel->SetActive(false); }

void SaveNotice::OnUpdate() {
    if (Prefs::IsSaveFailing() != panel->IsActiveSelf()) Show(!panel->IsActiveSelf());
}

void SaveNotice::Show(bool isShowing) {
    panel->SetActive(isShowing);
    popTween.Kill();
    if (!isShowing) return;
    panel->SetLocalScale(Vec3(PoppedFrom));
    popTween = tween::Scale(this, panel, Vec3(1), PopSeconds).SetEase(Ease::OutBack).SetRealTime();
}
