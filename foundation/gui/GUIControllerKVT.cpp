/*
 * Keeps loaded screens in a map by name, closes them together, and turns the back key into a tap
 * on a popup's close button. GetOrLoad reuses a kept screen or instantiates its template under
 * this object; opening it is left to the caller.
 */
#include "foundation/gui/GUIControllerKVT.h"

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"

namespace NQExtension::inline GUI {

using namespace engine;

void GUIControllerKVT::HideAllGUI() {
    const auto loaded = instantiatedGUIs;  // A close callback may load another.
    for (const auto& [name, screen] : loaded) {
        if (screen) screen->Close();
    }
}

void GUIControllerKVT::OnUpdate() {
    if (!Input::WasPressed(Key::Back) && !Input::WasPressed(Key::Escape)) return;
    const std::vector<Canvas*> canvases = Use<Interface>().CanvasesInOrder();
    // Goes from the end of the canvas order back, so a popup above is asked before those below.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const Ref<BasePopupGUIKVT> popup = (*canvas)->GetComponent<BasePopupGUIKVT>();
        // A popup already closing is passed over, so a second press during its hide animation can
        // reach the one below.
        if (!popup || !popup->IsOpen()) continue;
        const Ref<Button> close = popup->ShownCloseButton();
        if (!close) continue;
        // As a finger would: a close button that is dead while its popup opens takes no key either, nor one that a
        // popup above covers, as the free money covers a list.
        const Vec2 middle = close->Object().GetComponent<RectTransform>()->ScreenRect().Center();
        if (HitTest::PressedAt(middle).Get() == &close->Object()) Handlers::Tap(close->Object());
        // Even without a tap the key is spent, so it does not close a popup under the one that
        // refused it.
        return;
    }
}

Ref<BaseGUI> GUIControllerKVT::Loaded(std::string_view name) const {
    const auto found = instantiatedGUIs.find(name);
    return found == instantiatedGUIs.end() ? Ref<BaseGUI>{} : found->second;
}

Ref<BaseGUI> GUIControllerKVT::GetOrLoad(std::string_view subPath, std::string_view name,
                                         bool (*fits)(const BaseGUI&)) {
    // An entry whose reference is empty counts as not loaded, and is replaced at the end.
    if (const Ref<BaseGUI> loaded = Loaded(name); loaded && fits(*loaded)) return loaded;

    // The parts are joined as they stand, so subPath must bring its own slash, as "Shop/" does.
    const auto prefab = Resources::Load<BaseGUI>(fmt::format("{}{}{}", resourcePath, subPath, name));
    // The fit is tested on the template, so nothing is instantiated when the class is wrong. The
    // caller then gets an empty reference and must test for it.
    if (!prefab || !fits(*prefab)) {
        LogError(fmt::format("Cant find {}. Please check path and prefab name to instantiate this GUI.", name));
        return {};
    }

    LogInfor(fmt::format("Instantiated GUI: {}", name));
    const Ref<BaseGUI> screen = Instantiate(prefab, {.parent = Object()});
    screen->Object().SetName(std::string(name));
    if (const Ref<Canvas> canvas = screen->MainCanvas()) canvas->SetCamera(mainCamera);
    return instantiatedGUIs[std::string(name)] = screen;
}

void GUIControllerKVT::LogInfor(std::string_view text) const {
    if (showLog) Log::Info("[GuiController] {}", text);
}

void GUIControllerKVT::LogError(std::string_view text) { Log::Error("[GuiController] {}", text); }

}  // namespace NQExtension::inline GUI
