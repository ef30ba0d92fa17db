#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace NQExtension::inline GUI {

class GUIAnimKVT;

/// A screen, on the root of the template "GUI/<its class>". `GUIControllerKVT` loads it once and keeps it.
/// An override of any of its steps calls this one too.
class BaseGUI : public engine::Component {
public:
    static void Describe(engine::Fields<BaseGUI>& fields);

    /// Activates it and plays the show animation, from the start if it is open already.
    virtual void Open();
    /// Runs the close callback, then plays the hide animation.
    virtual void Close();
    /// Has the callback run once, at the start of the next close. Replaces an earlier one.
    void OnClose(engine::Callback<> callback) { CloseCallback = std::move(callback); }

    engine::Ref<engine::Canvas> MainCanvas();
    std::string_view GuiName() const { return Class().name; }
    /// Opening or open: not closing, and not hidden.
    bool IsOpen() const { return isOpen && Object().IsActive(); }

    void OnLoaded() override;
    void OnCreate() override { SetUp(); }

protected:
    /// Once, when the screen is first active.
    virtual void SetUp();
    /// The show animation has finished.
    virtual void OnOpened() {}
    /// The hide animation has finished.
    virtual void OnClosed();

    engine::Ref<GUIAnimKVT> anim;

private:
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Callback<> CloseCallback;
    bool isOpen = false;
};

/// A screen with close buttons.
class BasePopupGUIKVT : public BaseGUI {
public:
    static void Describe(engine::Fields<BasePopupGUIKVT>& fields);

    static bool HasOpeningPopup() { return *OpeningCount > 0; }
    void Open() override;
    /// The first of its close buttons that is shown, dead or not; none if there is none.
    virtual engine::Ref<engine::Button> ShownCloseButton() const;

    static inline engine::Static<int> OpeningCount;  ///< Opens minus closes, of all popups.

protected:
    void SetUp() override;
    void OnClosed() override;

private:
    std::vector<engine::Ref<engine::Button>> closeButtons;
};

/// A popup that holds one pause from its opening to the start of its closing.
class BasePauseGUI : public BasePopupGUIKVT {
public:
    void Open() override;
    void Close() override;

private:
    bool isPaused = false;
};

/// Puts a screen's template in a folder below "GUI/": `static constexpr GUISubPathAttributeKVT SubPath{"Shop/"};`
struct GUISubPathAttributeKVT {
    std::string_view Path;
};

namespace BaseGUIExtension {

/// The names of all screen classes that content can use, sorted.
std::vector<std::string> AllImplements();

}  // namespace BaseGUIExtension
}  // namespace NQExtension::inline GUI
