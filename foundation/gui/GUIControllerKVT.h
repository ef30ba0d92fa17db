#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "foundation/gui/BaseGUI.h"

namespace engine {
class Camera;
}

namespace NQExtension::inline GUI {

/// Opens and closes screens by their class. Each is loaded on first use, and kept below this object for good.
class GUIControllerKVT : public AutoInstantiateSingletonNQKVT<GUIControllerKVT> {
public:
    /// None, and an error in the log, if the class has no template.
    template <class T>
    engine::Ref<T> Open() {
        const engine::Ref<T> screen = GetGUI<T>();
        if (screen) static_cast<BaseGUI&>(*screen).Open();
        return screen;
    }

    /// None if the screen was never loaded.
    template <class T>
    engine::Ref<T> Close() {
        const engine::Ref<T> screen = Loaded(engine::TypeName<T>()).template As<T>();
        if (screen) static_cast<BaseGUI&>(*screen).Close();
        return screen;
    }

    void HideAllGUI();

    /// The back key of a phone, or Escape, presses the close button of the topmost open popup that has one.
    void OnUpdate() override;

    /// Loads the screen if need be, without opening it.
    template <class T>
    engine::Ref<T> GetGUI(std::string_view subPath = GetSubPath<T>(), std::string_view name = engine::TypeName<T>()) {
        const auto fits = [](const BaseGUI& screen) { return dynamic_cast<const T*>(&screen) != nullptr; };
        return GetOrLoad(subPath, name, fits).template As<T>();
    }

    template <class T>
    static constexpr std::string_view GetSubPath() {
        if constexpr (requires { T::SubPath; }) {
            return T::SubPath.Path;
        } else {
            return {};
        }
    }

    bool showLog = false;
    engine::Ref<engine::Camera> mainCamera;  ///< Given to the canvas of each screen as it is loaded.
    std::string resourcePath = "GUI/";

private:
    engine::Ref<BaseGUI> Loaded(std::string_view name) const;
    engine::Ref<BaseGUI> GetOrLoad(std::string_view subPath, std::string_view name, bool (*fits)(const BaseGUI&));
    void LogInfor(std::string_view text) const;
    static void LogError(std::string_view text);

    std::map<std::string, engine::Ref<BaseGUI>, std::less<>> instantiatedGUIs;
};

}  // namespace NQExtension::inline GUI
