#pragma once

#include <vector>

#include "engine/core/Static.h"
#include "engine/ui/Pointer.h"
#include "foundation/core/RecyclableObjectKVT.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
}  // namespace engine

namespace NQExtension::inline UI {

/// Covers the screen but for one button, and points at that. `NQEManagerKVT::ShowClickTutorial` puts it up.
class ClickTutorial : public RecyclableObjectKVT {
public:
    static void Describe(engine::Fields<ClickTutorial>& fields);

    /// `finish` runs once: at the click, when the overlay is disabled, or at once if the button is not active.
    void Show(engine::Ref<engine::Button> button, engine::Callback<> finish = {});
    void FinishTutorial();

    void OnDisable() override { FinishTutorial(); }

private:
    void Cover(const engine::RectTransform& spared);

    engine::Ref<engine::RectTransform> root;  ///< The covering layer,
    engine::Ref<engine::RectTransform> mask;  ///< and the hole in it.
    engine::Ref<engine::Animator> handAnim;
    engine::Callback<> onFinish;
    engine::Ref<engine::Button> currentButton;
    bool isShowing = false;
};

/// While it is enabled, lets fingers inside its rectangle through the graphics that name it as their filter.
class TutorialHoleController : public engine::Component, public engine::IRaycastFilter {
public:
    static void Describe(engine::Fields<TutorialHoleController>& fields);

    bool IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Ref<engine::Camera> camera) override;

    static inline engine::Static<bool> IsInTutorialZone;  ///< The last point tested lay in a hole.

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
};

/// A rectangle to highlight.
struct ClickTutorialData {
    static void Describe(engine::Fields<ClickTutorialData>& fields);

    engine::Vec2 AnchoredPosition{0};
    engine::Vec2 AnchorMin{0};
    engine::Vec2 AnchorMax{0};
    engine::Vec2 SizeDelta{0};
};

struct ListClickTutorialData {
    static void Describe(engine::Fields<ListClickTutorialData>& fields);

    std::vector<ClickTutorialData> Steps;
};

}  // namespace NQExtension::inline UI
