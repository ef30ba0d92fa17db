/*
 * Takes a screen from hidden to shown and back, with GUIAnimKVT running the motion and calling
 * back when it ends. Open activates the object, which sets it up the first time, and Close
 * deactivates it only after the hide animation. Popups add close buttons and a shared count of
 * openings, and pause screens hold a pause on NQEManagerKVT while they are up.
 */
#include "foundation/gui/BaseGUI.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/NQEManagerKVT.h"
#include "foundation/gui/GUIAnimKVT.h"

namespace NQExtension::inline GUI {

using namespace engine;

const Register<BaseGUI, BasePopupGUIKVT, BasePauseGUI> classes;

void BaseGUI::Describe(Fields<BaseGUI>& fields) {
    fields.Require<GUIAnimKVT>().Method("Open", &BaseGUI::Open).Method("Close", &BaseGUI::Close);
}

void BaseGUI::OnLoaded() {
    if (Object().GetComponents<BaseGUI>().size() > 1) throw ContentError("an object can be only one screen");
}

void BaseGUI::SetUp() { anim = GetComponent<GUIAnimKVT>(); }

void BaseGUI::Open() {
    isOpen = true;
    // Activation comes first: it is what runs SetUp on the first opening, and anim is empty until
    // then.
    Object().SetActive(true);
    anim->PlayAnim(GraphicState::Visible, {this, &BaseGUI::OnOpened});
}

void BaseGUI::Close() {
    isOpen = false;
    // Runs before the anim test, so closing a screen that was never opened still reports to its
    // callback.
    CloseCallback.RunOnce();
    if (!anim) return;  // It was loaded inactive and never opened.
    anim->PlayAnim(GraphicState::Hidden, {this, [this] {
                                              Object().SetActive(false);
                                              OnClosed();
                                          }});
}

void BaseGUI::OnClosed() { Object().SetActive(false); }

Ref<Canvas> BaseGUI::MainCanvas() {
    // Looked up on demand and not in SetUp, since GUIControllerKVT asks for it straight after
    // instantiating the screen.
    if (!mainCanvas) mainCanvas = GetComponent<Canvas>();
    return mainCanvas;
}

void BasePopupGUIKVT::Describe(Fields<BasePopupGUIKVT>& fields) {
    fields.Include<BaseGUI>().Add("closeButtons", &BasePopupGUIKVT::closeButtons);
}

void BasePopupGUIKVT::SetUp() {
    BaseGUI::SetUp();
    for (const Ref<Button>& button : closeButtons) button->OnClick.Add(this, &BaseGUI::Close);
}

void BasePopupGUIKVT::Open() {
    BaseGUI::Open();
    ++*OpeningCount;
}

Ref<Button> BasePopupGUIKVT::ShownCloseButton() const {
    const auto shown = std::ranges::find_if(
        closeButtons, [](const Ref<Button>& button) { return button && button->Object().IsActive(); });
    return shown == closeButtons.end() ? nullptr : *shown;
}

void BasePopupGUIKVT::OnClosed() {
    BaseGUI::OnClosed();
    --*OpeningCount;
}

void BasePauseGUI::Open() {
    BasePopupGUIKVT::Open();
    // Opening twice takes one pause, and the flag remembers it. Close gives back only what was
    // taken, so closing a loaded but unopened screen, as HideAllGUI can, releases nobody else's
    // pause.
    if (!std::exchange(isPaused, true)) NQEManagerKVT::Ins()->Pause();
}

void BasePauseGUI::Close() {
    BasePopupGUIKVT::Close();
    if (std::exchange(isPaused, false)) NQEManagerKVT::Ins()->UnPause();
}

std::vector<std::string> BaseGUIExtension::AllImplements() {
    std::vector<std::string> names = ClassNamesOf<BaseGUI>();
    std::erase(names, TypeName<BaseGUI>());
    return names;
}

}  // namespace NQExtension::inline GUI
