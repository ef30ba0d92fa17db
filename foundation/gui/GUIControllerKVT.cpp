#include "foundation/gui/GUIControllerKVT.h"

#include "engine/content/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace NQExtension::inline GUI {

using namespace engine;

void GUIControllerKVT::HideAllGUI() {
    const auto loaded = instantiatedGUIs;  // A close callback may load another.
    for (const auto& [name, screen] : loaded) {
        if (screen) screen->Close();
    }
}

Ref<BaseGUI> GUIControllerKVT::Loaded(std::string_view name) const {
    const auto found = instantiatedGUIs.find(name);
    return found == instantiatedGUIs.end() ? Ref<BaseGUI>{} : found->second;
}

Ref<BaseGUI> GUIControllerKVT::GetOrLoad(std::string_view subPath, std::string_view name,
                                         bool (*fits)(const BaseGUI&)) {
    if (const Ref<BaseGUI> loaded = Loaded(name); loaded && fits(*loaded)) return loaded;

    const auto prefab = Resources::Load<BaseGUI>(fmt::format("{}{}{}", resourcePath, subPath, name));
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
