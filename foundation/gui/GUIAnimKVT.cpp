/*
 * Drives a screen's graphic animations as one. PlayAnim stops whatever runs, then either sets the
 * end state at once or starts them all and reports when the last has finished.
 */
#include "foundation/gui/GUIAnimKVT.h"

#include "engine/ui/Canvas.h"
#include "foundation/core/AfterCalls.h"

namespace NQExtension::inline GUI {

using namespace engine;

const Register<GUIAnimKVT> classes;

void GUIAnimKVT::Describe(Fields<GUIAnimKVT>& fields) {
    fields.Require<CanvasGroup>()
        .Add("animatingInteractable", &GUIAnimKVT::animatingInteractable)
        .Add("skipOpenAnim", &GUIAnimKVT::skipOpenAnim)
        .Add("skipCloseAnim", &GUIAnimKVT::skipCloseAnim);
}

void GUIAnimKVT::OnCreate() {
    anims = Object().GetComponentsInChildren<BaseGraphicAnimKVT>();
    std::erase_if(anims, [](const Ref<BaseGraphicAnimKVT>& anim) { return !anim->ControlByGUIAnim; });
    group = GetComponent<CanvasGroup>();
}

bool GUIAnimKVT::NeedPlayAnim(GraphicState state) const {
    return !anims.empty() && !(state == GraphicState::Visible ? skipOpenAnim : skipCloseAnim);
}

void GUIAnimKVT::PlayAnim(GraphicState state, Callback<> finish) {
    // Also before a change that is not animated: an abandoned closing must not hide the screen after all.
    for (const auto& anim : anims) anim->KillAnimation();
    // The stopped run will not reach its own clean-up, so the group is made interactable again
    // here.
    if (std::exchange(isPlaying, false)) group->interactable = true;

    if (!NeedPlayAnim(state)) {
        for (const auto& anim : anims) anim->SetState(state);
        return finish();
    }

    isPlaying = true;
    group->interactable = animatingInteractable;
    // With three animations, the third call of step runs this. NeedPlayAnim has already ruled out
    // zero, for which no call would come.
    const Callback<> step = AfterCalls(this, anims.size(), [this, finish] {
        isPlaying = false;
        group->interactable = true;
        // Comes last because finish may start another PlayAnim, whose isPlaying and interactable
        // would otherwise be overwritten.
        finish();
    });
    for (const auto& anim : anims) anim->PlayAnimation(state, step);
}

}  // namespace NQExtension::inline GUI
